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
    m_page.listen([this](const std::string &key) { return keyDown(key); },
                  [this](int pixelWidth, int pixelHeight, double ratio) { resized(pixelWidth, pixelHeight, ratio); },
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
    // page reports the play area's exact size once it has laid it out.
    const double ratio = m_page.devicePixelRatio();
    m_surface.resize(toScreenPixels(ClientWidth, ratio), toScreenPixels(ClientHeight, ratio), ratio);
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
    try {
        handler();
    } catch (...) {
        m_page.alert(describeError(std::current_exception()));
    }
    const PixelRect changed = m_surface.takeChangedArea();
    if (!changed.isEmpty())
        m_page.showPixels(m_surface, changed);
}

bool TForm1::keyDown(const std::string &key)
{
    const std::uint16_t code = keyCode(key);
    runAndShow([this, code] { FormKeyDown(code); });
    return code != KeyOther;
}

void TForm1::resized(int pixelWidth, int pixelHeight, double ratio)
{
    runAndShow([&] { m_surface.resize(pixelWidth, pixelHeight, ratio); });
}

// Centred by its size in the game's pixels, which are the page's CSS pixels.
void TForm1::placeInPageCentre()
{
    m_page.placePlayArea(centredCorner(m_page.viewport(), ClientWidth, ClientHeight), ClientWidth, ClientHeight);
}
