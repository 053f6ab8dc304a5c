#include "surfacepresenter.h"

#include "pixelcopy.h"

#include <QBackingStore>
#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

SurfacePresenter::SurfacePresenter(QWidget &window, Canvas &canvas)
    : m_window(window)
    , m_canvas(canvas)
{
}

// Sent to the display before the handler that drew returns: queued, a step
// would cost a second trip through the event loop, and a repaint through the
// widget machinery costs more than the step itself.
void SurfacePresenter::showChanges()
{
    QWindow *window = m_window.windowHandle();
    if (m_window.isVisible() && window && window->isExposed() && m_writer.canWrite(*window, m_canvas.image())) {
        const std::vector<QRect> &changed = m_canvas.takeChangedPixels();
        if (changed.empty())
            return;
        watchExposes(*window);
        m_writer.write(m_canvas.image(), changed);
        m_backingStoreBehind = true;
        return;
    }
    const QRegion changed = m_canvas.takeChangedArea();
    if (changed.isEmpty() || !m_window.isVisible())
        return;
    QBackingStore *store = m_window.backingStore();
    if (!store || !window || !window->isExposed()) {
        m_window.update(changed);
        return;
    }
    store->beginPaint(changed);
    if (!copySurface(*store->paintDevice(), changed)) {
        QPainter painter(store->paintDevice());
        paint(painter, changed);
    }
    store->endPaint();
    store->flush(changed, window);
}

// Qt answers an expose from its backing store without painting; by then the
// store must hold what the window showed.
void SurfacePresenter::watchExposes(QWindow &window)
{
    if (m_watchedWindow == &window)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    window.installEventFilter(this);
    m_watchedWindow = &window;
}

bool SurfacePresenter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == m_watchedWindow)
        catchUpBackingStore();
    return QObject::eventFilter(watched, event);
}

// The changes written straight to the window, put into the backing store at
// once: a whole copy now and then costs less than one on every step.
void SurfacePresenter::catchUpBackingStore()
{
    QBackingStore *store = m_window.backingStore();
    if (!m_backingStoreBehind || !store)
        return;
    m_backingStoreBehind = false;
    const QRegion all = m_window.rect();
    store->beginPaint(all);
    if (!copySurface(*store->paintDevice(), all)) {
        QPainter painter(store->paintDevice());
        paint(painter, all);
    }
    store->endPaint();
}

// Where the backing store is an image of 32-bit pixels like the surface's,
// rows are copied as they are: a painter's set-up costs more than a step's
// pixels.
bool SurfacePresenter::copySurface(QPaintDevice &device, const QRegion &area) const
{
    if (device.devType() != QInternal::Image)
        return false;
    auto &target = static_cast<QImage &>(device);
    const QImage &surface = m_canvas.image();
    // The surface is opaque, and its pixels 0xffRRGGBB read the same in all three.
    const bool sameLayout = target.format() == QImage::Format_RGB32 || target.format() == QImage::Format_ARGB32
                            || target.format() == QImage::Format_ARGB32_Premultiplied;
    if (surface.format() != QImage::Format_RGB32 || !sameLayout
        || target.devicePixelRatio() != surface.devicePixelRatio())
        return false;
    const qreal ratio = surface.devicePixelRatio();
    const QRect bounds = surface.rect() & target.rect();
    for (const QRect &part : area)
        copyPixels(target, surface,
                   QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio).toAlignedRect() & bounds);
    return true;
}

void SurfacePresenter::paint(QPainter &painter, const QRegion &area) const
{
    const QImage &surface = m_canvas.image();
    const qreal ratio = surface.devicePixelRatio();
    for (const QRect &part : area) {
        painter.drawImage(part.topLeft(), surface,
                          QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }
}
