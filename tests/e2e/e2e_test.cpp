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
    // come before the window is seen, and the game may have crashed by then.
    QImage crashAtOnce()
    {
        game->key("space Left");
        return game->waitForScreen(showsSteeredCrash, ShowTimeout);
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
    // first look may come later, and sees the snake on its way down on
    // white. The first start's food must never be seen alone: the first
    // show wipes it.
    const QImage first = game->waitForScreen(
        [](const QImage &image) {
            return isAllWhite(image) || showsOnlyAFood(image)
                   || (showsEarlyStep(image) && whiteAroundTheSnake(image));
        },
        ShowTimeout);
    EXPECT_TRUE(isAllWhite(first) || (showsEarlyStep(first) && whiteAroundTheSnake(first)));
    // Seen late, the snake may have eaten on the way.
    if (isAllWhite(first)) {
        EXPECT_EQ(game->title(), "Kriblo - Punktestand: 1");
    }
    if (isPage()) {
        // A page has no place on the desktop; its play area is centred in
        // the browser's window.
        const auto centred = [&] {
            const QRect window = game->windowArea();
            const QPoint corner((window.width() - 400) / 2, (window.height() - 400) / 2);
            return game->clientArea() == QRect(window.topLeft() + corner, QSize(400, 400));
        };
        EXPECT_TRUE(waitFor([&] { return game->findPlayArea(std::chrono::milliseconds(0)) && centred(); },
                            ShowTimeout))
            << "the play area at " << ::testing::PrintToString(game->clientArea()) << " in the browser's window at "
            << ::testing::PrintToString(game->windowArea());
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

// The crash at the bottom wall is all that is left: each step erased the
// snake's old places, however the window showed what changed.
TEST_P(PlayerTest, SnakeAppearsAfterTheFirstTickAndRunsIntoTheBottomWall)
{
    const QImage early = game->waitForScreen(showsEarlyStep, ShowTimeout);
    const int step = earlyStepShown(early);
    ASSERT_GT(step, 0);
    // A food eaten on the way leaves white holes where it lay until the
    // next step; with nothing eaten, the head is plain to see, and the turn
    // until the tail has passed it.
    if (game->title() == "Kriblo - Punktestand: 1") {
        expectSnakePixel(early, {150, 100 + 10 * step}, Maroon);
        if (step < 10)
            expectSnakePixel(early, {150, 100}, Qt::black);
    }

    // The crashed head's centre lies on the bottom edge: its upper part shows.
    const auto crashedAndClean = [](const QImage &image) {
        return showsCrashAtTheBottomWall(image) && nothingBesideTheCrashedSnake(image);
    };
    const QImage crash = game->waitForScreen(crashedAndClean, CrossingTimeout);
    ASSERT_TRUE(showsCrashAtTheBottomWall(crash));
    EXPECT_TRUE(nothingBesideTheCrashedSnake(crash)) << "something the game drew before is still seen";
}

TEST_P(PlayerTest, AfterACrashSpaceThenLeftCrashesOnTheFirstStep)
{
    // Up from the start the snake runs into the top wall, well away from
    // where the next crash leaves it, its body across y = 30; or, with Up
    // after the first step, it reverses onto itself there.
    game->key("space Up");
    QImage crashed = game->waitForScreen(showsSteeredCrash, ShowTimeout);
    ASSERT_TRUE(showsSteeredCrash(crashed));

    // Sent together, so that Left comes before the first step. A busy
    // machine may take the step between them, and the snake then turns
    // into the left wall: the pair is sent again, and the wait ends on a
    // new crash, its picture not the last one's.
    QImage crash;
    for (int attempt = 0; attempt < 5 && !showsFirstStepCrash(crash); ++attempt) {
        game->key("space Left");
        crash = game->waitForScreen(
            [&crashed](const QImage &image) {
                return showsCrashText(image) && image.pixelColor(150, 30) == Qt::white && image != crashed;
            },
            ShowTimeout);
        crashed = crash;
    }
    ASSERT_TRUE(showsFirstStepCrash(crash));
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
    ASSERT_TRUE(showsSteeredCrash(crashed));

    // F1 and Tab belong to the browser: help, and moving the focus. A key
    // that restarted or moved the snake would change the picture at once.
    game->key(isPage() ? "a Escape Return shift+Down ctrl+Up" : "a Escape Return F1 Tab shift+Down ctrl+Up");
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(game->screen(), crashed);

    game->key("alt+space");
    EXPECT_TRUE(showsEarlyStep(game->waitForScreen(showsEarlyStep, ShowTimeout)));
}

TEST_P(DesktopPlayerTest, ClosingTheWindowEndsTheProgramWithStatusZero)
{
    game->session().requestClose(game->window());

    EXPECT_EQ(game->process().waitForExit(ShowTimeout), 0);
    EXPECT_EQ(game->process().standardError(), "");
}

TEST_P(DesktopPlayerTest, ShrunkToTheSmallestAndEnlargedToTheDesktopWhileRunning)
{
    const std::string window = std::to_string(game->window());
    // The whole desktop, as maximising would make it: less the window
    // manager's frame where one runs, so that all of it is seen.
    const QSize desktop = QSize(1024, 768) - (game->frameArea().size() - game->clientArea().size());
    game->session().xdotool("windowsize " + window + " 1 1");
    // The server has the tiny window, and the game hears of it before any
    // size sent after it. A few of its steps there crash it at the wall.
    ASSERT_TRUE(waitFor([&] { return game->clientArea().width() <= 10; }, ShowTimeout));
    std::this_thread::sleep_for(800ms);
    EXPECT_TRUE(game->process().running());

    game->session().xdotool("windowmove " + window + " 0 0 windowsize " + window + " "
                           + std::to_string(desktop.width()) + " " + std::to_string(desktop.height()));
    ASSERT_TRUE(waitFor([&] { return game->clientArea().size() == desktop; }, ShowTimeout));
    game->key("space");
    const QImage enlarged = game->waitForScreen(showsEarlyStep, ShowTimeout);
    EXPECT_TRUE(showsEarlyStep(enlarged));
    EXPECT_EQ(enlarged.size(), desktop);
    EXPECT_TRUE(game->process().running());
    EXPECT_EQ(game->process().standardError(), "");
}

namespace {

bool greenWithin(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.valid(x, y) && image.pixelColor(x, y) == Green)
                return true;
        }
    }
    return false;
}

// The line's places the tail has left after that step, on a screen of twice
// the usual density, where each of the game's pixels is 2 x 2 of the screen's.
QRect erasedAtTwiceTheDensity(int step)
{
    return QRect(110, 190, std::min(20 * step, 178), 22);
}

// The step of a game running straight down from its start, seen at twice
// the usual density, where no food lies on the head or on the line's erased
// places; 0 if there is none.
int plainStepAtTwiceTheDensity(const QImage &image)
{
    const int step = earlyStepShown(image, 2);
    const QRect head(260, 160 + 20 * step, 80, 80);
    if (step == 0 || greenWithin(image, head) || greenWithin(image, erasedAtTwiceTheDensity(step)))
        return 0;
    return step;
}

} // namespace

// The food may land on the head in any one game; a few games make sure one
// shows the head plainly. Only the Linux build follows the screen's scale.
TEST(LinuxOnlyHighDensityScreen, DotsAreTwiceAsManyPixelsAndStillErase)
{
    for (int game = 0; game < 3; ++game) {
        KribloWindow window(std::map<std::string, std::string>{{"QT_SCALE_FACTOR", "2"}}, "1600x1200x24");
        ASSERT_NE(window.window(), 0u) << window.process().standardError();
        EXPECT_EQ(window.clientArea().size(), QSize(800, 800));

        const QImage shown =
            window.waitForScreen([](const QImage &image) { return earlyStepShown(image, 2) > 0; }, ShowTimeout);
        ASSERT_GT(earlyStepShown(shown, 2), 0) << "no step of the game was seen";
        const int step = plainStepAtTwiceTheDensity(shown);
        if (step == 0 || window.title() != "Kriblo - Punktestand: 1")
            continue;

        const QPoint centre(300, 200 + 20 * step);
        QRect head;
        for (int y = centre.y() - 30; y < centre.y() + 30; ++y) {
            for (int x = centre.x() - 30; x < centre.x() + 30; ++x) {
                if (shown.pixelColor(x, y) == Maroon)
                    head |= QRect(x, y, 1, 1);
            }
        }
        // Segment 2 covers the top of the head; across, it is 2 x 11 device pixels.
        EXPECT_EQ(head.width(), 22);
        EXPECT_EQ(head.bottom(), centre.y() + 11);

        // The line's places the tail has left are erased to pure white.
        const QRect erased = erasedAtTwiceTheDensity(step);
        for (int y = erased.top(); y <= erased.bottom(); ++y) {
            for (int x = erased.left(); x <= erased.right(); ++x)
                ASSERT_EQ(shown.pixel(x, y), qRgb(255, 255, 255)) << x << ", " << y;
        }
        return;
    }
    FAIL() << "no game showed its snake clear of the food";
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

        // A fresh game, whose snake runs straight down.
        window.key("space");
        const QImage shown =
            window.waitForScreen([](const QImage &image) { return earlyStepShown(image, 2) > 0; }, ShowTimeout);
        ASSERT_GT(earlyStepShown(shown, 2), 0) << "no step of the game was seen";
        const int step = plainStepAtTwiceTheDensity(shown);
        if (step == 0)
            continue;

        const QPoint centre(300, 200 + 20 * step);
        int headWidth = 0;
        for (int x = centre.x() - 40; x < centre.x() + 40; ++x)
            headWidth += shown.pixelColor(x, centre.y()) == Maroon;
        EXPECT_NEAR(headWidth, 22, 1);
        for (int y = centre.y() - 40; y < centre.y() + 40; ++y) {
            for (int x = centre.x() - 40; x < centre.x() + 40; ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                ASSERT_TRUE(pixel == Qt::white || pixel == Maroon || pixel == Qt::black)
                    << x << ", " << y << ": " << pixel.name().toStdString();
            }
        }
        return;
    }
    FAIL() << "no game showed its snake clear of the food";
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
        EXPECT_EQ(game.waitForExit(ShowTimeout), 1);
        EXPECT_FALSE(game.terminatingSignal());
        EXPECT_EQ(game.standardError(), row.says);
    }
}
