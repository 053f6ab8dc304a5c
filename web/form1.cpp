#include "form1.h"

#include "keycodes.h"
#include "keytable.h"
#include "startup.h"
#include "windowgeometry.h"

#include <cmath>

TForm1 *Form1 = nullptr;

namespace {

// Timer1's interval as the form is made, before the first start shortens it.
constexpr std::uint32_t Timer1Interval = 300;

} // namespace

TForm1::TForm1(Page &page)
    : m_page(page)
    , m_services(page, m_picture, Timer1)
    , m_game(m_services)
{
    Form1 = this;
    Timer1.setInterval(Timer1Interval);
    FormCreate();
    // Last: a form that could not be made must not be reached by the page's events.
    Page::Listeners listeners;
    listeners.keyDown = [this](const std::string &key, const std::string &code) { return keyDown(key, code); };
    listeners.resized = [this](const PlayAreaSize &size) { resized(size); };
    listeners.ticked = [this] { runAndShow([this] { ticked(); }); };
    listeners.viewportChanged = [this] { viewportChanged(); };
    listeners.touched = [this](const TouchEvent &event) { touched(event); };
    m_page.listen(std::move(listeners));
}

TForm1::~TForm1()
{
    m_page.listen({});
    m_page.atNextFrame(nullptr);
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate()
{
    // The page composes every change off screen before showing it, which
    // is all double buffering asks for. Until the page reports the play
    // area's device pixels as the browser snapped them, what the game's
    // size comes to at the picture's pixel ratio stands in for them.
    m_picture.resize(pictureSizeAt(ClientWidth, ClientHeight, pixelRatio(m_page.devicePixelRatio())));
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

void TForm1::show()
{
    const bool first = !m_firstShow.happened();
    m_firstShow([this] { m_picture.clear(); },
                [this] {
                    placePlayArea(fitPlayArea(m_page.viewport(), ClientWidth, ClientHeight, m_page.pointing()),
                                  ClientWidth, ClientHeight);
                });
    runGuarded([this] { showWhole(); });
    // A desktop window paints itself before its message loop brings the
    // first tick; a browser draws the page whenever it comes round to it,
    // which on a busy machine is later than the first tick. Timer1 starts
    // as the page is first drawn, so that the plain white picture is seen
    // before the first step, as on the desktop.
    if (first)
        m_page.atNextFrame([this] { runAndShow([this] { Timer1.setActive(true); }); });
}

template<typename Handler>
void TForm1::runAndShow(Handler handler)
{
    // What the handler changed before an error stays, and is shown.
    runGuarded(handler);
    runGuarded([this] { showChanges(); });
}

template<typename Step>
void TForm1::runGuarded(Step step)
{
    try {
        step();
    } catch (...) {
        m_page.alert(describeError(std::current_exception()));
    }
}

void TForm1::showChanges()
{
    // Not made yet: the first show shows the picture whole.
    if (!m_picture.hasPixels())
        return;
    for (const PixelRect &changed : m_picture.takeChanges())
        m_page.showPixels(m_picture.view(), changed);
}

void TForm1::showWhole()
{
    m_picture.makePixels();
    m_picture.takeChanges();
    m_page.showPixels(m_picture.view(), {0, 0, m_picture.pixelWidth(), m_picture.pixelHeight()});
}

bool TForm1::keyDown(const std::string &key, const std::string &code)
{
    const std::uint16_t virtualKey = keyCode(key, code);
    if (virtualKey == KeySpace)
        m_fingerTurns.restart();
    else if (virtualKey != KeyOther)
        m_fingerTurns.drop();
    runAndShow([this, virtualKey] { FormKeyDown(virtualKey); });
    return virtualKey != KeyOther;
}

// A turn that waited for this step is the heading of the next; crashed,
// the game has no next step for it.
void TForm1::ticked()
{
    Timer1Timer();
    if (!Timer1.Enabled()) {
        m_fingerTurns.drop();
        return;
    }
    if (const std::uint16_t due = m_fingerTurns.stepped(); due != KeyOther)
        FormKeyDown(due);
}

void TForm1::resized(const PlayAreaSize &area)
{
    runAndShow([&] { m_picture.resize(pictureSize(area)); });
}

void TForm1::viewportChanged()
{
    if (!m_firstShow.happened())
        return;
    runAndShow([this] {
        const int gameWidth = m_picture.width(), gameHeight = m_picture.height();
        const PlayAreaFit fit = keepInView(m_fit, m_page.viewport(), gameWidth, gameHeight, m_page.pointing());
        if (fit.left != m_fit.left || fit.top != m_fit.top || fit.width != m_fit.width
            || fit.height != m_fit.height || fit.fitScale != m_fit.fitScale)
            placePlayArea(fit, gameWidth, gameHeight);
    });
}

// A tap while the snake runs is far more often a swipe that fell short
// than a wish to start over, so only a crashed game, its Timer1 off as
// the game leaves it, restarts on one.
void TForm1::touched(const TouchEvent &event)
{
    const std::uint16_t key = m_gesture.follow(event);
    if (key == KeySpace) {
        if (Timer1.Enabled())
            return;
        m_fingerTurns.restart();
        runAndShow([this] { FormKeyDown(KeySpace); });
        return;
    }
    if (key == KeyOther)
        return;
    if (const std::uint16_t now = m_fingerTurns.turn(key); now != KeyOther)
        runAndShow([this, now] { FormKeyDown(now); });
}

void TForm1::placePlayArea(const PlayAreaFit &fit, int gameWidth, int gameHeight)
{
    m_fit = fit;
    m_page.placePlayArea(fit);
    // Until the browser reports how it snapped the play area's new size.
    m_picture.resize(pictureSizeAt(gameWidth, gameHeight, pixelRatio(m_page.devicePixelRatio())));
}

// The browser's own count of the device pixels, which it snaps its own way,
// so that the picture has one pixel for each of the screen's. The game's
// size is the play area's size on the page, unscaled by the fit.
PictureSize TForm1::pictureSize(const PlayAreaSize &area) const
{
    return {int(std::lround(area.cssWidth / m_fit.fitScale)), int(std::lround(area.cssHeight / m_fit.fitScale)),
            area.deviceWidth, area.deviceHeight, pixelRatio(area.devicePixelRatio)};
}

// The fit gives each game pixel so many CSS pixels, and the browser each
// CSS pixel so many device pixels.
double TForm1::pixelRatio(double devicePixelRatio) const
{
    return m_fit.fitScale * devicePixelRatio;
}
