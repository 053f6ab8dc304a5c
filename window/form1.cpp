#include "form1.h"
#include "ui_form1.h"

#include "keycodes.h"
#include "keytable.h"
#include "tapplication.h"
#include "windowgeometry.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TForm1>())
    , m_services(*this, m_picture, Timer1)
    , m_game(m_services)
{
    Form1 = this;
    m_ui->setupUi(this);
    connect(&m_systemTimer, &QtSystemTimer::tick, this, [this] { runAndShow([this] { Timer1Timer(); }); });
    // Drawing outside the handlers is shown once the event loop comes round;
    // the handlers show their own at their end, when the net change is known.
    m_picture.setChangeListener([this] {
        if (!m_inHandler)
            QMetaObject::invokeMethod(&m_presenter, &PicturePresenter::showChanges, Qt::QueuedConnection);
    });

    Timer1.setInterval(property("Timer1Interval").toUInt());
    Timer1.setActive(true);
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
    // buffering asks for; the window paints only from its picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The picture hears of the size when the window is shown: what the
    // first start draws before then, the first show wipes anyway.
    resize(ClientWidth, ClientHeight);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFocusPolicy(Qt::StrongFocus);

    m_game.FirstStart();
}

void TForm1::FormKeyDown(std::uint16_t key)
{
    actOnKey(m_game, key);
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
    m_presenter.showChanges();
}

void TForm1::paintEvent(QPaintEvent *event)
{
    resizePicture();
    QPainter painter(this);
    m_presenter.paint(painter, event->region());
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    resizePicture();
}

// Shown by the program, the window takes the keyboard, so that the arrows
// steer at once without a click.
void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        activateWindow();
}

// Placed before the native window exists: only a position given then is
// taken for the frame's corner (north-west gravity for the window manager).
// Once the window exists, a move places the client area, as the frame's size
// is unknown until the window manager has framed it.
void TForm1::setVisible(bool visible)
{
    if (visible)
        m_firstShow([this] { m_picture.clear(); }, [this] { placeOnDesktopCentre(); });
    QWidget::setVisible(visible);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    runAndShow([this, event] { FormKeyDown(keyCode(event->key())); });
}

// On the virtual desktop over all screens. Without a frame the client area
// itself lands at the corner.
void TForm1::placeOnDesktopCentre()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    const PixelPoint corner =
        centredCorner({desktop.left(), desktop.top(), desktop.width(), desktop.height()}, width(), height());
    move(corner.x, corner.y);
}

// The picture at the window's size, in the pixels of the screen it is on.
void TForm1::resizePicture()
{
    m_picture.resize(pictureSizeAt(width(), height(), devicePixelRatioF()));
}
