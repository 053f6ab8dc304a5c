#include "form1.h"

#include "keycodes.h"
#include "keytable.h"
#include "startup.h"
#include "windowgeometry.h"

TForm1 *Form1 = nullptr;

namespace {

// Timer1's interval as the form is made, before the first start shortens it.
constexpr std::uint32_t Timer1Interval = 300;

} // namespace

TForm1::TForm1(Page &page)
    : m_page(page)
    , m_services(page, m_surface, Timer1)
    , m_game(m_services)
{
    Form1 = this;
    Timer1.setInterval(Timer1Interval);
    FormCreate();
    // Last: a form that could not be made must not be reached by the page's events.
    m_page.listen([this](const std::string &key, const std::string &code) { return keyDown(key, code); },
                  [this](const PlayAreaSize &size) { resized(size); },
                  [this] { runAndShow([this] { Timer1Timer(); }); });
}

TForm1::~TForm1()
{
    m_page.listen(nullptr, nullptr, nullptr);
    m_page.atNextFrame(nullptr);
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate()
{
    // The page composes every change off screen before showing it, which
    // is all double buffering asks for. The surface starts white, and the
    // page reports the play area's exact device pixels once it has laid it out.
    const double ratio = m_page.devicePixelRatio();
    m_surface.resize({ClientWidth, ClientHeight, toScreenPixels(ClientWidth, ratio),
                      toScreenPixels(ClientHeight, ratio), ratio});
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
    m_firstShow([this] { m_surface.clear(); }, [this] { placeInPageCentre(); });
    runAndShow([] {});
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
    const PixelRect changed = m_surface.takeChangedArea();
    if (!changed.isEmpty())
        m_page.showPixels(m_surface, changed);
}

bool TForm1::keyDown(const std::string &key, const std::string &code)
{
    const std::uint16_t virtualKey = keyCode(key, code);
    runAndShow([this, virtualKey] { FormKeyDown(virtualKey); });
    return virtualKey != KeyOther;
}

void TForm1::resized(const PlayAreaSize &size)
{
    runAndShow([&] { m_surface.resize(size); });
}

// Centred by its size in the game's pixels, which are the page's CSS pixels.
void TForm1::placeInPageCentre()
{
    m_page.placePlayArea(centredCorner(m_page.viewport(), ClientWidth, ClientHeight), ClientWidth, ClientHeight);
}
