#include "kriblowindow.h"
#include "qtprinting.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The page in Chromium in a window that holds the play area at 100 % but
// not where it was put once zoomed in, and at 200 % holds the play area
// and its title bar but not the grip's room below.
// The play area's title bar: 24 CSS pixels, 48 of the screen's at 200 %.
constexpr int TitleBarAtTwice = 48;

class ZoomedInPageTest : public ::testing::TestWithParam<ProgramUnderTest>
{
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, ZoomedInPageTest,
                         ::testing::ValuesIn(pageIn(Browser::Chromium, "PageInASmallWindow", "1", QSize(1100, 900))),
                         ::testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ZoomedInPageTest);

// Zoomed to 200 %, the play area centred at 100 % would reach far past
// the window's lower-right corner; it moves back into view, as a window
// manager keeps a window on a shrunken desktop, its title bar above it in
// view, unscaled although its grip is cut off: still the game's 400 x 400
// in 800 x 800 of the screen's pixels, with its walls where the game puts
// them.
TEST_P(ZoomedInPageTest, AtTwoHundredPercentThePlayAreaComesBackIntoView)
{
    KribloWindow game(GetParam(), "1100x900x24");
    ASSERT_NE(game.window(), 0u) << "the page's window did not appear";
    const QRect window = game.windowArea();
    const QRect centred = game.clientArea();
    ASSERT_EQ(centred.size(), QSize(400, 400));
    // Left where it was put, its corner would lie twice as far from the
    // window's, and the play area beyond the window's edge.
    ASSERT_FALSE(window.contains(QRect(centred.topLeft() * 2 - window.topLeft(), QSize(800, 800))));
    // The first game ends at once, up into its own body, so that no crash
    // of it at the bottom wall is left in the picture.
    game.key("Up");
    ASSERT_TRUE(showsCrashText(game.waitForScreen(showsCrashText, ShowTimeout))) << "no crash at once";

    // 110, 125, 150, 175 and 200 %.
    for (int press = 0; press < 5; ++press)
        game.key("ctrl+plus");
    const auto backInView = [&] {
        return game.findPlayArea(1s) && game.clientArea().size() == QSize(800, 800)
               && window.contains(game.clientArea().adjusted(0, -TitleBarAtTwice, 0, 0));
    };
    ASSERT_TRUE(waitFor(backInView, ShowTimeout)) << game.clientArea().x() << ", " << game.clientArea().y() << " "
                                          << game.clientArea().width() << " x " << game.clientArea().height();

    game.key("space");
    const auto headCutByTheBottom = [](const QImage &image) {
        return image.height() == 800 && image.pixelColor(301, 799) == Maroon;
    };
    const QImage crash = game.waitForScreen(headCutByTheBottom, ShowTimeout);
    ASSERT_TRUE(headCutByTheBottom(crash)) << "no crash into the bottom wall at y = 400";
    // Segment 2, 10 of the game's pixels above the crashed head.
    EXPECT_EQ(crash.pixelColor(301, 781), Qt::black);
}
