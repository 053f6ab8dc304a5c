#include "form1.h"
#include "ui_form1.h"

#include "tapplication.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cstring>

TForm1 *Form1 = nullptr;

namespace {

constexpr int ClientWidth = 400;
constexpr int ClientHeight = 400;

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TForm1>())
    , m_services(*this, m_canvas, Timer1)
    , m_game(m_services)
{
    Form1 = this;
    m_ui->setupUi(this);
    connect(&Timer1, &StepTimer::tick, this, [this] { runAndShow([this] { Timer1Timer(); }); });
    // Drawing outside the handlers is shown once the event loop comes round;
    // the handlers show their own at their end, when the net change is known.
    m_canvas.setChangeListener([this] {
        if (!m_inHandler)
            QMetaObject::invokeMethod(this, &TForm1::showChanges, Qt::QueuedConnection);
    });

    Timer1.setInterval(property("Timer1Interval").toUInt());
    Timer1.activate();
    FormCreate();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate()
{
    // Qt composes every repaint off screen already, which is all double
    // buffering asks for; the window paints only from its surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(ClientWidth, ClientHeight);
    // A hidden widget hears of its size only when shown; the surface needs it now.
    followDevicePixelRatio();
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFocusPolicy(Qt::StrongFocus);

    m_game.FirstStart();
}

void TForm1::FormKeyDown(int key)
{
    switch (key) {
    case Qt::Key_Space:
        m_game.RestartGame();
        break;
    case Qt::Key_Left:
        m_game.Heading = HeadingLeft;
        break;
    case Qt::Key_Up:
        m_game.Heading = HeadingUp;
        break;
    case Qt::Key_Right:
        m_game.Heading = HeadingRight;
        break;
    case Qt::Key_Down:
        m_game.Heading = HeadingDown;
        break;
    default:
        break;
    }
}

void TForm1::Timer1Timer()
{
    m_game.StepSnake();
}

template<typename Handler>
void TForm1::runAndShow(Handler handler)
{
    m_inHandler = true;
    try {
        handler();
    } catch (...) {
        TApplication::HandleException();
    }
    m_inHandler = false;
    showChanges();
}

// Painted into the window's backing store and sent to the display right
// away: queued, a step would cost a second trip through the event loop, and
// a repaint through the widget machinery costs more than the step itself.
void TForm1::showChanges()
{
    QWindow *window = windowHandle();
    if (isVisible() && window && window->isExposed() && m_writer.canWrite(*window, m_canvas.image())) {
        const std::vector<QRect> &changed = m_canvas.takeChangedPixels();
        if (changed.empty())
            return;
        watchExposes(*window);
        m_writer.write(m_canvas.image(), changed);
        m_backingStoreBehind = true;
        return;
    }
    const QRegion changed = m_canvas.takeChangedArea();
    if (changed.isEmpty() || !isVisible())
        return;
    QBackingStore *store = backingStore();
    if (!store || !window || !window->isExposed()) {
        update(changed);
        return;
    }
    store->beginPaint(changed);
    if (!copySurface(*store->paintDevice(), changed)) {
        QPainter painter(store->paintDevice());
        paintSurface(painter, changed);
    }
    store->endPaint();
    store->flush(changed, window);
}

// Qt answers an expose from its backing store without painting; by then the
// store must hold what the window showed.
void TForm1::watchExposes(QWindow &window)
{
    if (m_watchedWindow == &window)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    window.installEventFilter(this);
    m_watchedWindow = &window;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == m_watchedWindow)
        catchUpBackingStore();
    return QWidget::eventFilter(watched, event);
}

// The changes written straight to the window, put into the backing store at
// once: a whole copy now and then costs less than one on every step.
void TForm1::catchUpBackingStore()
{
    QBackingStore *store = backingStore();
    if (!m_backingStoreBehind || !store)
        return;
    m_backingStoreBehind = false;
    const QRegion all = rect();
    store->beginPaint(all);
    if (!copySurface(*store->paintDevice(), all)) {
        QPainter painter(store->paintDevice());
        paintSurface(painter, all);
    }
    store->endPaint();
}

// Where the backing store is an image of 32-bit pixels like the surface's,
// rows are copied as they are: a painter's set-up costs more than a step's
// pixels.
bool TForm1::copySurface(QPaintDevice &device, const QRegion &area) const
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
    uchar *const to = target.bits();
    const uchar *const from = surface.constBits();
    const qsizetype toStride = target.bytesPerLine(), fromStride = surface.bytesPerLine();
    for (const QRect &part : area) {
        const QRect pixels =
            QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio).toAlignedRect() & bounds;
        const std::size_t offset = std::size_t(pixels.left()) * sizeof(QRgb);
        const std::size_t bytes = std::size_t(pixels.width()) * sizeof(QRgb);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            std::memcpy(to + y * toStride + offset, from + y * fromStride + offset, bytes);
    }
    return true;
}

void TForm1::paintSurface(QPainter &painter, const QRegion &area)
{
    const QImage &surface = m_canvas.image();
    const qreal ratio = surface.devicePixelRatio();
    for (const QRect &part : area) {
        painter.drawImage(part.topLeft(), surface,
                          QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }
}

void TForm1::paintEvent(QPaintEvent *event)
{
    followDevicePixelRatio();
    QPainter painter(this);
    paintSurface(painter, event->region());
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followDevicePixelRatio();
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // What the first start drew went to a hidden window and is never seen.
    m_canvas.clear();
    activateWindow();
}

// Placed before the native window exists: only a position given then is
// taken for the frame's corner (north-west gravity for the window manager).
// Once the window exists, a move places the client area, as the frame's size
// is unknown until the window manager has framed it.
void TForm1::setVisible(bool visible)
{
    if (visible && !m_shownOnce)
        placeOnDesktopCentre();
    QWidget::setVisible(visible);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    runAndShow([this, event] { FormKeyDown(event->key()); });
}

// Puts the frame's outer corner where centring the client area alone would
// put it, on the virtual desktop over all screens, so the frame sits slightly
// off centre. Without a frame the client area itself lands there.
void TForm1::placeOnDesktopCentre()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    move(desktop.left() + (desktop.width() - width()) / 2,
         desktop.top() + (desktop.height() - height()) / 2);
}

void TForm1::followDevicePixelRatio()
{
    m_canvas.resize(size(), devicePixelRatioF());
}
