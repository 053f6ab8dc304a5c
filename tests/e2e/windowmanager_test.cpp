#include "kriblowindow.h"
#include "qtprinting.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

// Whether the crashed head shows within a head's size of the bottom edge,
// in the column the snake runs down after a start.
bool headAtBottomWall(const QImage &image)
{
    for (int y = image.height() - 15; y < image.height(); ++y) {
        if (y >= 0 && image.pixelColor(150, y) == Maroon)
            return true;
    }
    return false;
}

// Asks the window manager again every half second until it has done it: a
// request that reaches it while it is still taking the window on is lost.
bool askUntil(const std::function<void()> &ask, const std::function<bool()> &done)
{
    const auto deadline = std::chrono::steady_clock::now() + ShowTimeout;
    do {
        ask();
        if (waitFor(done, 500ms))
            return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

// Any of the game's own picture: its head, wherever the snake is.
bool showsTheHead(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == Maroon)
                return true;
        }
    }
    return false;
}

// Each build under openbox, which frames, minimises, maximises and closes
// its window as a player's desktop would.
class WindowManagerTest : public ::testing::TestWithParam<ProgramUnderTest>
{
protected:
    void SetUp() override { ASSERT_NE(game.window(), 0u) << game.process().standardError(); }

    KribloWindow game{GetParam(), "1024x768x24", WindowManager::Openbox};
};

// What a window manager does to a program's own window and a page in a
// browser's window does not follow: the page has no place of its own on
// the desktop, its play area keeps its size whatever the window's, a
// browser slows the timers of a page it hides to about one tick a second,
// and closing the window ends the browser, not the game.
class DesktopWindowManagerTest : public WindowManagerTest
{
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, WindowManagerTest, ::testing::ValuesIn(programsUnderTest()),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, DesktopWindowManagerTest, ::testing::ValuesIn(desktopProgramsUnderTest()),
                         ::testing::PrintToStringParamName());

// The client size is centred and the outer corner put there, so the frame
// sits slightly off centre and the client area inset by it. Where the
// program's own frame and the window manager's differ, as under Wine, the
// window manager's frame corner moves by the difference.
TEST_P(DesktopWindowManagerTest, FrameCornerLiesWhereTheClientSizeIsCentred)
{
    const QRect frame = game.frameArea();
    const QRect client = game.clientArea();
    const QPoint outerCorner((1024 - 400) / 2, (768 - 400) / 2);

    EXPECT_EQ(frame.topLeft(), outerCorner + game.clientOffset() - game.frameInsets());
    EXPECT_EQ(client.size(), QSize(400, 400));
    EXPECT_TRUE(frame.contains(client)) << "client area outside its frame";
    // The title bar lies above the client area.
    EXPECT_GT(client.top(), frame.top());
}

// A new game and at once the reversal that crashes it, or a turn into the
// left wall: both keys reach the game without a click.
TEST_P(WindowManagerTest, KeysSteerAtOnceWithoutAClick)
{
    ASSERT_TRUE(game.session().waitForFocus(game.window(), ShowTimeout));

    game.key("space Left");

    EXPECT_TRUE(showsSteeredCrash(game.waitForScreen(showsSteeredCrash, ShowTimeout)));
}

// Thirty steps of at most 295 ms take a new game from its start to the
// bottom wall; minimised for well over that, it must have met it unseen.
// The window's first picture once restored tells: the crash, where a game
// held while minimised would show its snake still on the way.
TEST_P(DesktopWindowManagerTest, MinimisedTheGameGoesOnUnseen)
{
    ASSERT_TRUE(game.session().waitForFocus(game.window(), ShowTimeout));
    game.key("space");
    ASSERT_TRUE(showsEarlyStep(game.waitForScreen(showsEarlyStep, ShowTimeout)));
    ASSERT_TRUE(askUntil([&] { game.session().minimise(game.window()); },
                         [&] { return game.session().isMinimised(game.window()); }));

    std::this_thread::sleep_for(15s);
    ASSERT_TRUE(game.process().running());
    ASSERT_TRUE(askUntil([&] { game.session().restore(game.window()); },
                         [&] { return !game.session().isMinimised(game.window()); }));

    const QImage restored = game.waitForScreen(showsTheHead, ShowTimeout);
    EXPECT_TRUE(showsCrashAtTheBottomWall(restored)) << "the game did not go on while minimised";
    EXPECT_EQ(game.clientArea().size(), QSize(400, 400));
}

TEST_P(DesktopWindowManagerTest, MaximisedAndRestoredTheWallsFollow)
{
    ASSERT_TRUE(askUntil([&] { game.session().setMaximised(game.window(), true); },
                         [&] { return game.clientArea().height() > 600; }));
    const QSize maximised = game.clientArea().size();
    ASSERT_GT(maximised.width(), 900);

    // The game may have crashed before the window grew: its crash text
    // stays in the picture, so only the new head at the far wall ends the wait.
    game.key("space");
    const QImage farWall = game.waitForScreen(
        [](const QImage &image) { return showsCrashText(image) && headAtBottomWall(image); }, CrossingTimeout);
    EXPECT_TRUE(headAtBottomWall(farWall)) << "the snake stopped short of the enlarged window's wall";
    EXPECT_TRUE(showsCrashText(farWall));
    EXPECT_EQ(farWall.size(), maximised);

    // The far wall's crash text stays too, so again the new head tells.
    ASSERT_TRUE(askUntil([&] { game.session().setMaximised(game.window(), false); },
                         [&] { return game.clientArea().size() == QSize(400, 400); }));
    game.key("space");
    EXPECT_TRUE(showsCrashAtTheBottomWall(game.waitForScreen(showsCrashAtTheBottomWall, CrossingTimeout)));
    EXPECT_EQ(game.process().standardError(), "");
}

TEST_P(DesktopWindowManagerTest, ClosingThroughTheWindowManagerEndsWithStatusZero)
{
    ASSERT_TRUE(game.session().waitForFocus(game.window(), ShowTimeout));

    game.key("alt+F4");

    EXPECT_EQ(game.process().waitForExit(ShowTimeout), 0);
    EXPECT_EQ(game.process().standardError(), "");
}
