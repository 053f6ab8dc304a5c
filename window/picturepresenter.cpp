#include "picturepresenter.h"

#include "screenrect.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <cstring>

PicturePresenter::PicturePresenter(QWidget &window, Picture &picture)
    : m_window(window)
    , m_picture(picture)
{
}

// Straight to the window, at the end of a handler that drew or, for drawing
// outside the handlers, once the event loop comes round: a repaint through
// the widget machinery costs more than the step itself.
void PicturePresenter::showChanges()
{
    // Not made yet: the window's first paint shows the picture whole.
    if (!m_picture.hasPixels())
        return;
    const std::vector<PixelRect> &changed = m_picture.takeChanges();
    if (changed.empty() || !m_window.isVisible())
        return;
    QWindow *window = m_window.windowHandle();
    if (!window || !window->isExposed()) {
        m_window.update(logical(changed));
        return;
    }
    if (m_writer.canWrite(*window)) {
        watchExposes(*window);
        m_writer.write(m_picture.view(), changed);
        m_backingStoreBehind = true;
        return;
    }
    const QRegion area = logical(changed);
    QBackingStore *store = m_window.backingStore();
    store->beginPaint(area);
    putInto(*store->paintDevice(), area);
    store->endPaint();
    store->flush(area, window);
}

// Qt answers an expose from its backing store without painting; by then the
// store must hold what the window showed.
void PicturePresenter::watchExposes(QWindow &window)
{
    if (m_watchedWindow == &window)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    window.installEventFilter(this);
    m_watchedWindow = &window;
}

bool PicturePresenter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == m_watchedWindow)
        catchUpBackingStore();
    return QObject::eventFilter(watched, event);
}

// The changes written straight to the window, put into the backing store at
// once: a whole copy now and then costs less than one on every step.
void PicturePresenter::catchUpBackingStore()
{
    QBackingStore *store = m_window.backingStore();
    if (!m_backingStoreBehind || !store)
        return;
    m_backingStoreBehind = false;
    const QRegion all = m_window.rect();
    store->beginPaint(all);
    putInto(*store->paintDevice(), all);
    store->endPaint();
}

// Where the backing store is an image of 32-bit pixels at the picture's
// pixel ratio, rows are copied as they are: a painter's set-up costs more
// than a step's pixels.
void PicturePresenter::putInto(QPaintDevice &device, const QRegion &area)
{
    const QImage picture = image();
    auto *target = device.devType() == QInternal::Image ? static_cast<QImage *>(&device) : nullptr;
    // The picture is opaque, and its pixels 0xFFRRGGBB read the same in all three.
    const bool sameLayout = target
                            && (target->format() == QImage::Format_RGB32 || target->format() == QImage::Format_ARGB32
                                || target->format() == QImage::Format_ARGB32_Premultiplied)
                            && target->devicePixelRatio() == picture.devicePixelRatio();
    if (!sameLayout) {
        QPainter painter(&device);
        paint(painter, area);
        return;
    }
    const qreal pixelRatio = picture.devicePixelRatio();
    const QRect bounds = picture.rect() & target->rect();
    for (const QRect &part : area) {
        const QRect pixels = toScreenRect(part, pixelRatio).toAlignedRect() & bounds;
        const std::size_t offset = std::size_t(pixels.left()) * sizeof(std::uint32_t);
        const std::size_t bytes = std::size_t(pixels.width()) * sizeof(std::uint32_t);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            std::memcpy(target->scanLine(y) + offset, picture.constScanLine(y) + offset, bytes);
    }
}

void PicturePresenter::paint(QPainter &painter, const QRegion &area)
{
    if (!m_picture.hasPixels()) {
        // Made now, and shown whole by this paint and the ones to come.
        m_picture.makePixels();
        m_picture.takeChanges();
    }
    const QImage picture = image();
    const qreal pixelRatio = picture.devicePixelRatio();
    for (const QRect &part : area)
        painter.drawImage(part.topLeft(), picture, toScreenRect(part, pixelRatio));
}

QImage PicturePresenter::image()
{
    const PixelView pixels = m_picture.view();
    QImage picture(reinterpret_cast<const uchar *>(pixels.pixels), pixels.width, pixels.height,
                   pixels.width * qsizetype(sizeof(std::uint32_t)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(m_picture.pixelRatio());
    return picture;
}

QRegion PicturePresenter::logical(const std::vector<PixelRect> &pixels) const
{
    const qreal pixelRatio = m_picture.pixelRatio();
    QRegion area;
    for (const PixelRect &part : pixels)
        area += QRectF(part.left / pixelRatio, part.top / pixelRatio, part.width() / pixelRatio,
                       part.height() / pixelRatio)
                    .toAlignedRect();
    return area;
}
