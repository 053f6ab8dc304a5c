#include "kriblowindow.h"
#include "qtprinting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The page in Chromium, as a player meets it on a plain screen and at a
// zoom of 115 %.
class PageTest : public ::testing::TestWithParam<ProgramUnderTest>
{
protected:
    void SetUp() override { ASSERT_NE(game.window(), 0u) << "the page's window did not appear"; }

    // Drags the grip outside the play area's lower-right corner, as a
    // player resizes a window by its frame, by as much as makes the play
    // area that size on the screen.
    void dragGrip(QSize size)
    {
        const QRect area = game.clientArea();
        const QPoint grip = area.topLeft() + QPoint(area.width(), area.height()) + QPoint(6, 6);
        const QPoint target = grip + QPoint(size.width() - area.width(), size.height() - area.height());
        const auto at = [](QPoint point) { return std::to_string(point.x()) + " " + std::to_string(point.y()); };
        game.session().xdotool("mousemove " + at(grip) + " mousedown 1 sleep 0.1 mousemove " + at((grip + target) / 2)
                               + " sleep 0.1 mousemove " + at(target) + " sleep 0.1 mouseup 1");
    }

    // Drags the grip until the play area has that size on the screen.
    bool dragGripTo(QSize size)
    {
        dragGrip(size);
        return waitFor([&] { return game.clientArea().size() == size; }, ShowTimeout);
    }

    KribloWindow game{GetParam(), "1024x768x24"};
};

class ZoomedPageTest : public PageTest
{
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, PageTest, ::testing::ValuesIn(pageIn(Browser::Chromium, "Page")),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, ZoomedPageTest, ::testing::ValuesIn(pageIn(Browser::Chromium, "PageAt115Percent", "1.15")),
                         ::testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PageTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ZoomedPageTest);

// The grip resizes the play area while the game runs: the picture stays
// where it is, the new area is white, and the walls follow. Shrunk to a
// pixel, the game goes on and comes back when enlarged.
TEST_P(PageTest, TheGripResizesThePlayAreaAndTheWallsFollow)
{
    game.key("space Left");
    ASSERT_TRUE(showsSteeredCrash(game.waitForScreen(showsSteeredCrash, ShowTimeout)));

    // The new area is white once the page has drawn the play area at its new size.
    ASSERT_TRUE(dragGripTo(QSize(600, 250)));
    const auto newAreaWhite = [](const QImage &image) {
        return image.size() == QSize(600, 250) && image.pixelColor(500, 100) == Qt::white
               && image.pixelColor(599, 249) == Qt::white;
    };
    const QImage enlarged = game.waitForScreen(newAreaWhite, ShowTimeout);
    EXPECT_TRUE(newAreaWhite(enlarged));
    EXPECT_TRUE(showsSteeredCrash(enlarged)) << "the picture is gone";

    // Down from the start, the snake meets the new bottom wall at 250.
    game.key("space");
    const QImage crash = game.waitForScreen(showsCrashAtTheBottomWall, CrossingTimeout);
    EXPECT_TRUE(showsCrashAtTheBottomWall(crash));
    EXPECT_EQ(crash.pixelColor(150, 248), Maroon);

    // The grip then covers what is left; the game goes on unseen.
    ASSERT_TRUE(dragGripTo(QSize(1, 1)));
    std::this_thread::sleep_for(800ms);
    ASSERT_TRUE(game.process().running());
    ASSERT_TRUE(dragGripTo(QSize(400, 400)));
    game.key("space");
    EXPECT_TRUE(showsEarlyStep(game.waitForScreen(showsEarlyStep, ShowTimeout)));
}

// At 115 % the play area has 460 of the screen's pixels, which are the
// game's 400 again: the snake meets the bottom wall at y = 400, its head's
// upper part seen on the bottom edge, not a step earlier.
TEST_P(ZoomedPageTest, TheWallsLieWhereTheGamePutsThem)
{
    EXPECT_EQ(game.clientArea().size(), QSize(460, 460));
    game.key("space");

    const auto headOnTheEdge = [](const QImage &image) {
        return image.height() == 460 && image.pixelColor(173, 458) == Maroon;
    };
    const QImage crash = game.waitForScreen(headOnTheEdge, CrossingTimeout);
    ASSERT_TRUE(headOnTheEdge(crash));
    EXPECT_EQ(crash.pixelColor(173, 437), Qt::black);
    EXPECT_TRUE(showsCrashText(crash));
}

// The arrows and space are the game's: grown past the window, the page
// does not scroll on them, and the play area stays where it was put. The
// keys have all reached the page once the game they restart is seen
// running, after a crash that no running game shows.
TEST_P(PageTest, ArrowsAndSpaceDoNotScrollThePage)
{
    // The grip, beyond the play area, then lies past the page's edge, and
    // the play area, seen as far as the window goes, reaches its edge.
    const QPoint corner = game.clientArea().topLeft();
    const QPoint farCorner = game.windowArea().bottomRight() - QPoint(4, 4);
    dragGrip(QSize(farCorner.x() - corner.x(), farCorner.y() - corner.y()));
    ASSERT_TRUE(waitFor(
        [&] { return game.clientArea().bottomRight() == game.windowArea().bottomRight(); }, ShowTimeout))
        << "the play area does not reach the window's edge";
    game.key("space Left");
    ASSERT_TRUE(showsSteeredCrash(game.waitForScreen(showsSteeredCrash, ShowTimeout)));

    game.key("Down Down space Down");
    ASSERT_TRUE(showsEarlyStep(game.waitForScreen(showsEarlyStep, ShowTimeout)));

    const QImage edge = game.session().grab(QRect(corner - QPoint(1, 1), QSize(2, 2)));
    EXPECT_EQ(edge.pixelColor(0, 0), PageColour);
    EXPECT_NE(edge.pixelColor(1, 1), PageColour) << "the page scrolled";
}

namespace {

class ZoomedOutPageTest : public ::testing::TestWithParam<ProgramUnderTest>
{
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, ZoomedOutPageTest, ::testing::ValuesIn(pageIn(Browser::Chromium, "Page")),
                         ::testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ZoomedOutPageTest);

// Zoomed out with Ctrl+minus, the play area keeps the game's 400 x 400 in
// fewer device pixels, and its walls stay where the game puts them: left
// alone, the snake crashes with its head cut by the bottom edge, as at
// 100 %, not a step before it with the head whole on the screen.
TEST_P(ZoomedOutPageTest, TheSnakeLeftAloneCrashesWithItsHeadCutByTheBottomEdge)
{
    struct Row
    {
        const char *zoom;
        int presses;
        double ratio;
    };
    for (const Row &row : {Row{"67 %", 4, 2 / 3.0}, Row{"33 %", 6, 1 / 3.0}}) {
        SCOPED_TRACE(row.zoom);
        KribloWindow game(GetParam());
        ASSERT_NE(game.window(), 0u) << "the page's window did not appear";
        for (int press = 0; press < row.presses; ++press)
            game.key("ctrl+minus");
        // The play area moves on the screen with the zoom; found anew, it
        // has 400 CSS pixels' worth of device pixels, snapped.
        const auto zoomed = [&] {
            return game.findPlayArea(1s) && std::abs(game.clientArea().width() - 400 * row.ratio) < 1;
        };
        ASSERT_TRUE(waitFor(zoomed, ShowTimeout)) << game.clientArea().width();

        game.key("space");
        const int headX = int((150 + 0.5) * row.ratio);
        const auto headCutByTheBottom = [headX](const QImage &image) {
            return image.height() > 0 && image.pixelColor(headX, image.height() - 1) == Maroon;
        };
        const QImage crash = game.waitForScreen(headCutByTheBottom, CrossingTimeout);
        ASSERT_TRUE(headCutByTheBottom(crash));
        // Segment 2, 10 of the game's pixels above the crashed head.
        EXPECT_EQ(crash.pixelColor(headX, int((390 + 0.5) * row.ratio)), Qt::black);
    }
}
