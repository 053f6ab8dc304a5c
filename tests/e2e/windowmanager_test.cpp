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
    for (int attempt = 0; attempt < 20; ++attempt) {
        ask();
        if (waitFor(done, 500ms))
            return true;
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

TEST_P(WindowManagerTest, KeysSteerAtOnceWithoutAClick)
{
    ASSERT_TRUE(game.session().waitForFocus(game.window(), 5s));

    game.key("Left");

    EXPECT_TRUE(showsCrashText(game.waitForScreen(showsCrashText, 5s)));
}

// Thirty steps of at most 295 ms take the snake from its start to the
// bottom wall; minimised for well over that, it must have met it unseen.
TEST_P(DesktopWindowManagerTest, MinimisedTheGameGoesOnUnseen)
{
    ASSERT_TRUE(askUntil([&] { game.session().minimise(game.window()); },
                         [&] { return game.session().isMinimised(game.window()); }));

    std::this_thread::sleep_for(15s);
    ASSERT_TRUE(game.process().running());
    ASSERT_TRUE(askUntil([&] { game.session().restore(game.window()); },
                         [&] { return !game.session().isMinimised(game.window()); }));

    // Only the repaint after restoring is waited for: a game held while
    // minimised would need seconds more to reach the wall.
    const QImage restored = game.waitForScreen(showsCrashText, 2s);
    EXPECT_TRUE(showsCrashText(restored));
    EXPECT_EQ(restored.pixelColor(150, 398), Maroon);
    EXPECT_EQ(game.clientArea().size(), QSize(400, 400));
}

TEST_P(DesktopWindowManagerTest, MaximisedAndRestoredTheWallsFollow)
{
    ASSERT_TRUE(askUntil([&] { game.session().setMaximised(game.window(), true); },
                         [&] { return game.clientArea().height() > 600; }));
    const QSize maximised = game.clientArea().size();
    ASSERT_GT(maximised.width(), 900);

    game.key("space");
    const QImage farWall = game.waitForScreen(showsCrashText, 60s);
    ASSERT_TRUE(showsCrashText(farWall));
    EXPECT_EQ(farWall.size(), maximised);
    EXPECT_TRUE(headAtBottomWall(farWall)) << "the snake stopped short of the enlarged window's wall";

    ASSERT_TRUE(askUntil([&] { game.session().setMaximised(game.window(), false); },
                         [&] { return game.clientArea().size() == QSize(400, 400); }));
    game.key("space");
    const QImage nearWall = game.waitForScreen(showsCrashText, 30s);
    ASSERT_TRUE(showsCrashText(nearWall));
    EXPECT_EQ(nearWall.pixelColor(150, 398), Maroon);
    EXPECT_EQ(nearWall.pixelColor(150, 380), Qt::black);
    EXPECT_EQ(game.process().standardError(), "");
}

TEST_P(DesktopWindowManagerTest, ClosingThroughTheWindowManagerEndsWithStatusZero)
{
    ASSERT_TRUE(game.session().waitForFocus(game.window(), 5s));

    game.key("alt+F4");

    EXPECT_EQ(game.process().waitForExit(10s), 0);
    EXPECT_EQ(game.process().standardError(), "");
}
