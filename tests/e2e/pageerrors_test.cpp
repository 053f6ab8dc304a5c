#include "kriblowindow.h"
#include "qtprinting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const QRgb White = qRgb(255, 255, 255);

// A copy of the page with that put at the start of its head, removed again
// at the end of the test.
class ChangedPage
{
public:
    ChangedPage(const std::string &page, const std::string &atTheStartOfTheHead)
    {
        std::ifstream original(page);
        std::stringstream text;
        text << original.rdbuf();
        std::string html = text.str();
        const std::string head = "<head>";
        html.insert(html.find(head) + head.size(), "\n" + atTheStartOfTheHead);
        char path[] = "/tmp/kriblo-page-XXXXXX.html";
        close(mkstemps(path, 5));
        m_path = path;
        std::ofstream(m_path) << html;
    }
    ~ChangedPage() { std::filesystem::remove(m_path); }
    ChangedPage(const ChangedPage &) = delete;
    ChangedPage &operator=(const ChangedPage &) = delete;

    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

std::string policy(const std::string &scriptSources)
{
    return "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src " + scriptSources + "\">";
}

// Chromium on a page as a player opens it, on an X server of its own,
// whether or not the game starts there.
class OpenedPage
{
public:
    OpenedPage(const std::string &page, const std::vector<std::string> &flags)
    {
        char folder[] = "/tmp/kriblo-browser-XXXXXX";
        m_profile = mkdtemp(folder);
        std::vector<std::string> command = chromiumCommand("chromium", page, "1", QSize(1024, 768), m_profile);
        command.insert(command.end(), flags.begin(), flags.end());
        m_browser = std::make_unique<ChildProcess>(command, displayEnvironment(m_session));
        // The page's own title, before a game would write its score there.
        m_window = m_session.findWindow("Kriblo", FirstShowTimeout);
        // GTK takes no keys a window has not been given the focus for.
        if (m_window != 0)
            m_session.xdotool("windowfocus --sync " + std::to_string(m_window));
    }
    ~OpenedPage()
    {
        m_browser.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_profile, ignored);
    }

    unsigned long window() const { return m_window; }
    void key(const std::string &keys) const { m_session.key(keys); }
    QImage screen() const
    {
        return m_session.grab(m_session.clientArea(m_window).intersected(QRect(0, 0, 1024, 768)));
    }
    QImage waitForScreen(const std::function<bool(const QImage &)> &check, std::chrono::milliseconds timeout) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        QImage image = screen();
        while (!check(image) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(50ms);
            image = screen();
        }
        return image;
    }

private:
    XvfbSession m_session;
    std::string m_profile;
    std::unique_ptr<ChildProcess> m_browser;
    unsigned long m_window = 0;
};

// The line the page holds where the play area will stand: text brighter
// than the page around it, about as wide as the line and centred on the
// window's middle, with no play area's white around it. Chromium dims the
// page beneath an alert, so brighter is told against the page's own colour
// beside the line.
bool showsTheLineAndNoPlayArea(const QImage &window)
{
    if (window.isNull())
        return false;
    const QPoint centre = window.rect().center();
    const int page = qGray(window.pixel(10, centre.y()));
    int bright = 0, left = window.width(), right = -1;
    for (int y = centre.y() - 12; y <= centre.y() + 12; ++y) {
        for (int x = 0; x < window.width(); ++x) {
            if (qGray(window.pixel(x, y)) < page + 40)
                continue;
            ++bright;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    const bool lineInTheMiddle = bright > 100 && right - left > 150 && right - left < 400
                                 && std::abs((left + right) / 2 - centre.x()) < 10;
    bool playArea = false;
    for (const QPoint corner : {QPoint(-150, -150), QPoint(150, -150), QPoint(-150, 150), QPoint(150, 150)})
        playArea = playArea || window.pixel(centre + corner) == White;
    return lineInTheMiddle && !playArea;
}

// Chromium draws an alert's box at the top of the window, over the page.
bool showsAnAlert(const QImage &window)
{
    return !window.isNull() && window.pixel(window.width() / 2, 20) == White;
}

class PageErrorTest : public ::testing::TestWithParam<ProgramUnderTest>
{
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, PageErrorTest, ::testing::ValuesIn(pageIn(Browser::Chromium, "Page")),
                         ::testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PageErrorTest);

// Where the game cannot start, the player still learns so: the page's line
// where the play area would stand shows even where no script may run, and
// an error that stops the start is told in an alert. Without WebAssembly
// (Chromium without its compilers has none, as a locked-down browser), the
// glue stops; a server's policy may refuse every script, or the
// compiling of WebAssembly.
TEST_P(PageErrorTest, ThePageSaysSoWhereThePlayAreaWouldStand)
{
    struct Row
    {
        const char *name;
        std::string inTheHead;
        std::vector<std::string> flags;
        bool alerts;
    };
    const Row rows[] = {
        {"no WebAssembly", "", {"--js-flags=--jitless"}, true},
        {"no scripts", policy("'none'"), {}, false},
        {"no WebAssembly allowed", policy("'unsafe-inline'"), {}, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ChangedPage page(GetParam().page, row.inTheHead);
        const OpenedPage opened(page.path(), row.flags);
        ASSERT_NE(opened.window(), 0u) << "the page's window did not appear";

        if (row.alerts) {
            // The alert, the page's words and the browser's, may stand over
            // the line; the player answers it and reads the line.
            ASSERT_TRUE(showsAnAlert(opened.waitForScreen(showsAnAlert, ShowTimeout)));
            opened.key("Return");
            EXPECT_TRUE(showsTheLineAndNoPlayArea(opened.waitForScreen(showsTheLineAndNoPlayArea, ShowTimeout)));
        } else {
            EXPECT_TRUE(showsTheLineAndNoPlayArea(opened.waitForScreen(showsTheLineAndNoPlayArea, ShowTimeout)));
            std::this_thread::sleep_for(1s);
            EXPECT_FALSE(showsAnAlert(opened.screen()));
        }
    }
}

// A server's policy that allows the page's inline script and the compiling
// of WebAssembly, as the README asks of it, lets the game start.
TEST_P(PageErrorTest, APolicyAllowingInlineScriptAndWebAssemblyLetsTheGameStart)
{
    const ChangedPage page(GetParam().page, policy("'unsafe-inline' 'wasm-unsafe-eval'"));
    ProgramUnderTest program = GetParam();
    program.page = page.path();
    KribloWindow game(program);

    ASSERT_NE(game.window(), 0u) << "the game did not start";
    EXPECT_EQ(game.clientArea().size(), QSize(400, 400));
}

// An error the page's JavaScript raises in a handler is shown as the
// game's own errors are, in an alert, and the game goes on. The fault is
// the tests' own: Escape arms it, and the next copy of the picture to the
// page's canvas fails.
TEST_P(PageErrorTest, AnErrorInAHandlersJavaScriptIsShownAndTheGameGoesOn)
{
    const ChangedPage page(GetParam().page, R"(<script>
(function () {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  let armed = false;
  window.addEventListener('keydown', function (event) { armed = armed || event.key === 'Escape'; }, true);
  CanvasRenderingContext2D.prototype.putImageData = function () {
    if (armed) {
      armed = false;
      throw new Error('the copy failed');
    }
    return put.apply(this, arguments);
  };
})();
</script>)");
    ProgramUnderTest program = GetParam();
    program.page = page.path();
    KribloWindow game(program);
    ASSERT_NE(game.window(), 0u) << "the game did not start";
    const auto windowShowsAnAlert = [&] { return showsAnAlert(game.session().grab(game.windowArea())); };
    ASSERT_FALSE(windowShowsAnAlert());

    game.key("Escape space");
    ASSERT_TRUE(waitFor(windowShowsAnAlert, ShowTimeout));
    game.key("Return");
    ASSERT_TRUE(waitFor([&] { return !windowShowsAnAlert(); }, ShowTimeout));

    game.key("space");
    EXPECT_TRUE(showsEarlyStep(game.waitForScreen(showsEarlyStep, ShowTimeout)));
}
