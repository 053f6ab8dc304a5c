#include "kriblowindow.h"
#include "qtprinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Checks a pixel of the snake unless the food lies over it.
void expectSnakePixel(const QImage &image, QPoint point, const QColor &color)
{
    if (foodNear(image, point))
        return;
    EXPECT_EQ(image.pixelColor(point), color) << point.x() << ", " << point.y();
}

// What the first start draws before the window is shown: the first food,
// on its own.
bool showsOnlyAFood(const QImage &image)
{
    bool food = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != qRgb(255, 255, 255) && pixel != Green.rgb())
                return false;
            food = food || pixel == Green.rgb();
        }
    }
    return food;
}

// Painted white apart from a snake and a food: ten 11-pixel dots and a
// 30-pixel one touch fewer than 2,000 pixels.
bool whiteAroundTheSnake(const QImage &image)
{
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            coloured += image.pixel(x, y) != qRgb(255, 255, 255);
    }
    return !image.isNull() && coloured < 2000;
}

// A build as a player meets it: on a bare X server, or framed by a window manager.
struct PlayerSetup
{
    ProgramUnderTest program;
    WindowManager windowManager;
};

// Names the setup in the test list: the build's name, and where it is framed.
void PrintTo(const PlayerSetup &setup, std::ostream *out)
{
    *out << setup.program.name << (setup.windowManager == WindowManager::Openbox ? "InOpenbox" : "");
}

// Each build bare and under a window manager, and those given here bare alone.
std::vector<PlayerSetup> playerSetups(const std::vector<ProgramUnderTest> &programs,
                                      const std::vector<ProgramUnderTest> &bareOnly = {})
{
    std::vector<PlayerSetup> setups;
    for (const WindowManager windowManager : {WindowManager::None, WindowManager::Openbox}) {
        for (const ProgramUnderTest &program : programs)
            setups.push_back({program, windowManager});
    }
    for (const ProgramUnderTest &program : bareOnly)
        setups.push_back({program, WindowManager::None});
    return setups;
}

// Each test plays every build it was given, the Linux program, the Windows
// one under Wine and the page in Chromium, each without and with a window
// manager, and the page in Firefox and in WebKit on a bare X server. A test
// that cannot apply to a build is left out for it, saying why.
class PlayerTest : public ::testing::TestWithParam<PlayerSetup>
{
protected:
    void SetUp() override
    {
        // Named "Test/Setup".
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        if (const auto why = whyLeftOut(GetParam().program, name.substr(0, name.find('/'))))
            GTEST_SKIP() << *why;
        game = std::make_unique<KribloWindow>(GetParam().program, "1024x768x24", GetParam().windowManager);
        ASSERT_NE(game->window(), 0u) << game->process().standardError();
    }

    // Left before the first step reverses onto the body: a crash on that
    // step. The space first starts a fresh game, since the first step may
    // come before the window is seen.
    QImage crashAtOnce()
    {
        game->key("space Left");
        return game->waitForScreen(showsCrashText, 5s);
    }

    bool isPage() const { return GetParam().program.kind == ProgramKind::Page; }

    std::unique_ptr<KribloWindow> game;
};

// What a program with a window of its own does and a page cannot: its
// window ends the program when closed, and is resized as a whole. The
// page's play area has a grip of its own instead (PageTest).
class DesktopPlayerTest : public PlayerTest
{
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, PlayerTest, ::testing::ValuesIn(playerSetups(programsUnderTest(), pageInOtherEngines())),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, DesktopPlayerTest, ::testing::ValuesIn(playerSetups(desktopProgramsUnderTest())),
                         ::testing::PrintToStringParamName());

// Steps leave the snake on screen for good, so a plain white picture can
// only be seen before the first one.
TEST_P(PlayerTest, WindowComesUpCentredWithScoreOneAndPlainWhite)
{
    // The first step comes 295 ms after the start; on a busy machine the
    // first look may come later, and sees that step on white. The first
    // start's food must never be seen alone: the first show wipes it.
    const QImage first = game->waitForScreen(
        [](const QImage &image) {
            return isAllWhite(image) || showsOnlyAFood(image)
                   || (showsEarlyStep(image) && whiteAroundTheSnake(image));
        },
        2s);
    EXPECT_TRUE(isAllWhite(first) || (showsEarlyStep(first) && whiteAroundTheSnake(first)));
    // Seen late, the snake may have eaten on the way.
    if (isAllWhite(first)) {
        EXPECT_EQ(game->title(), "Kriblo - Punktestand: 1");
    }
    if (isPage()) {
        // A page has no place on the desktop; its play area is centred in the page.
        const QRect page = game->windowArea();
        const QPoint corner((page.width() - 400) / 2, (page.height() - 400) / 2);
        EXPECT_EQ(game->clientArea(), QRect(page.topLeft() + corner, QSize(400, 400)));
        return;
    }
    // The outer corner is placed by the client size, so the frame sits slightly off centre.
    const QPoint outerCorner((1024 - 400) / 2, (768 - 400) / 2);
    EXPECT_EQ(game->clientArea(), QRect(outerCorner + game->clientOffset(), QSize(400, 400)));
}

TEST_P(PlayerTest, WindowCarriesTheGameIcon)
{
    const std::vector<std::string> sizes = game->session().windowIconSizes(game->window());

    for (const std::string &size : GetParam().program.iconSizes)
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), size), sizes.end()) << size;
}

TEST_P(PlayerTest, SnakeAppearsAfterTheFirstTickAndRunsIntoTheBottomWall)
{
    const QImage early = game->waitForScreen(showsEarlyStep, 5s);
    const int step = earlyStepShown(early);
    ASSERT_GT(step, 0);
    // A food eaten on the way leaves white holes where it lay until the
    // next step; with nothing eaten, the turn and the head are plain to see.
    if (game->title() == "Kriblo - Punktestand: 1") {
        expectSnakePixel(early, {150, 100 + 10 * step}, Maroon);
        expectSnakePixel(early, {150, 100}, Qt::black);
    }

    const QImage crash = game->waitForScreen(showsCrashText, 30s);
    ASSERT_TRUE(showsCrashText(crash));
    // The crashed head's centre lies on the bottom edge: its upper part shows.
    EXPECT_EQ(crash.pixelColor(150, 398), Maroon);
    EXPECT_EQ(crash.pixelColor(150, 380), Qt::black);
}

TEST_P(PlayerTest, AfterACrashSpaceThenLeftCrashesOnTheFirstStep)
{
    // Up from the start the snake runs into the top wall, well away from
    // where the next crash leaves it.
    game->key("space Up");
    ASSERT_TRUE(showsCrashText(game->waitForScreen(showsCrashText, 15s)));

    // Sent together, so that Left comes before the first step however busy the machine.
    game->key("space Left");

    const QImage crash = game->waitForScreen(
        [](const QImage &image) { return showsCrashText(image) && image.pixelColor(150, 30) == Qt::white; }, 5s);
    ASSERT_TRUE(showsCrashText(crash));
    // The space cleared the window: nothing is left of the snake at the top.
    for (int y = 5; y <= 90; y += 5)
        expectSnakePixel(crash, {150, y}, Qt::white);
    // The snake lies where the first step left it; the text's white cells,
    // from y = 100 down, cover its lower half to the right of x = 100.
    expectSnakePixel(crash, {140, 96}, Qt::black);
    expectSnakePixel(crash, {70, 100}, Qt::black);
    expectSnakePixel(crash, {60, 100}, Qt::white);
    expectSnakePixel(crash, {150, 110}, Qt::white);
}

TEST_P(PlayerTest, OtherKeysDoNothingAndAltSpaceRestarts)
{
    const QImage crashed = crashAtOnce();
    ASSERT_TRUE(showsCrashText(crashed));

    // F1 and Tab belong to the browser: help, and moving the focus.
    game->key(isPage() ? "a Escape Return shift+Down ctrl+Up" : "a Escape Return F1 Tab shift+Down ctrl+Up");
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(game->screen(), crashed);

    game->key("alt+space");
    EXPECT_TRUE(showsEarlyStep(game->waitForScreen(showsEarlyStep, 5s)));
}

TEST_P(DesktopPlayerTest, ClosingTheWindowEndsTheProgramWithStatusZero)
{
    game->session().requestClose(game->window());

    EXPECT_EQ(game->process().waitForExit(10s), 0);
    EXPECT_EQ(game->process().standardError(), "");
}

TEST_P(DesktopPlayerTest, ShrunkToTheSmallestAndEnlargedToTheDesktopWhileRunning)
{
    const std::string window = std::to_string(game->window());
    // The whole desktop, as maximising would make it: less the window
    // manager's frame where one runs, so that all of it is seen.
    const QSize desktop = QSize(1024, 768) - (game->frameArea().size() - game->clientArea().size());
    game->session().xdotool("windowsize " + window + " 1 1");
    std::this_thread::sleep_for(800ms);
    EXPECT_TRUE(game->process().running());
    EXPECT_LE(game->clientArea().width(), 10);

    game->session().xdotool("windowmove " + window + " 0 0 windowsize " + window + " "
                           + std::to_string(desktop.width()) + " " + std::to_string(desktop.height()));
    game->key("space");
    EXPECT_TRUE(showsEarlyStep(game->waitForScreen(showsEarlyStep, 5s)));
    EXPECT_EQ(game->clientArea().size(), desktop);
    EXPECT_TRUE(game->process().running());
    EXPECT_EQ(game->process().standardError(), "");
}

// The food may land on the head in any one game; a few games make sure one
// shows the head plainly. Only the Linux build follows the screen's scale.
TEST(LinuxOnlyHighDensityScreen, DotsAreTwiceAsManyPixelsAndStillErase)
{
    for (int game = 0; game < 3; ++game) {
        KribloWindow window(std::map<std::string, std::string>{{"QT_SCALE_FACTOR", "2"}}, "1600x1200x24");
        ASSERT_NE(window.window(), 0u) << window.process().standardError();
        EXPECT_EQ(window.clientArea().size(), QSize(800, 800));

        const auto headAt = [](int y) {
            return [y](const QImage &image) { return !image.isNull() && image.pixelColor(300, y) == Maroon; };
        };
        const QImage step = window.waitForScreen(headAt(220), 2s);
        const QImage next = window.waitForScreen(headAt(240), 2s);
        if (!headAt(220)(step) || !headAt(240)(next) || foodNear(step, {300, 220}, 40)
            || foodNear(next, {135, 200}, 40))
            continue;

        QRect head;
        for (int y = 190; y < 250; ++y) {
            for (int x = 270; x < 330; ++x) {
                if (step.pixelColor(x, y) == Maroon)
                    head |= QRect(x, y, 1, 1);
            }
        }
        // Segment 2 covers the top of the head; across, it is 2 x 11 device pixels.
        EXPECT_EQ(head.width(), 22);
        EXPECT_EQ(head.bottom(), 231);

        // One step later the old tail's place is erased to pure white.
        for (int y = 180; y < 220; ++y) {
            for (int x = 120; x < 150; ++x)
                ASSERT_EQ(next.pixel(x, y), qRgb(255, 255, 255)) << x << ", " << y;
        }
        return;
    }
    FAIL() << "no game showed its first two steps clear of the food";
}

namespace {

class DenseScreenTest : public ::testing::TestWithParam<ProgramUnderTest>
{
};

} // namespace

// Only a build given a dense screen of its own has these.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DenseScreenTest);
INSTANTIATE_TEST_SUITE_P(, DenseScreenTest, ::testing::ValuesIn(denseScreenPrograms()),
                         ::testing::PrintToStringParamName());

// At 192 dots per inch the game keeps its size in its own pixels, drawn at
// twice as many of the screen's, and its dots stay sharp: pure colours only.
// The food may land on the head in any one game; a few games make sure one
// shows the head plainly.
TEST_P(DenseScreenTest, DotsAreTwiceAsManyPixelsAndSharp)
{
    for (int game = 0; game < 3; ++game) {
        KribloWindow window(GetParam(), "1600x1200x24");
        ASSERT_NE(window.window(), 0u) << window.process().standardError();
        EXPECT_EQ(window.clientArea().size(), QSize(800, 800));

        // A fresh game, whose first step puts the head at (150, 110).
        window.key("space");
        const QImage step = window.waitForScreen(
            [](const QImage &image) { return !image.isNull() && image.pixelColor(300, 220) == Maroon; }, 5s);
        if (step.isNull() || step.pixelColor(300, 220) != Maroon || foodNear(step, {300, 220}, 40))
            continue;

        int headWidth = 0;
        for (int x = 260; x < 340; ++x)
            headWidth += step.pixelColor(x, 220) == Maroon;
        EXPECT_NEAR(headWidth, 22, 1);
        for (int y = 180; y < 260; ++y) {
            for (int x = 260; x < 340; ++x) {
                const QColor pixel = step.pixelColor(x, y);
                ASSERT_TRUE(pixel == Qt::white || pixel == Maroon || pixel == Qt::black)
                    << x << ", " << y << ": " << pixel.name().toStdString();
            }
        }
        return;
    }
    FAIL() << "no game showed its first step clear of the food";
}

// Qt itself would abort with a core dump; the game says why and stops.
// On Windows there is always a display.
TEST(LinuxOnlyNoDisplay, PrintsOneLineAndExitsWithStatusOne)
{
    struct Row
    {
        const char *name;
        std::map<std::string, std::string> environment;
        const char *says;
    };
    const Row rows[] = {
        {"unset", {{"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", ""}},
         "kriblo: no display to open: DISPLAY is not set\n"},
        {"unreachable", {{"DISPLAY", ":7391"}, {"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", ""}},
         "kriblo: cannot open display :7391\n"},
        {"unreachable with xcb asked for", {{"DISPLAY", ":7391"}, {"QT_QPA_PLATFORM", "xcb"}},
         "kriblo: cannot open display :7391\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ChildProcess game({KRIBLO_BINARY}, row.environment);
        EXPECT_EQ(game.waitForExit(10s), 1);
        EXPECT_FALSE(game.terminatingSignal());
        EXPECT_EQ(game.standardError(), row.says);
    }
}
