#include "crashedpicture.h"
#include "kriblowindow.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;

namespace {

// A window large enough that the play area, left where it was placed,
// stays in view at 150 %.
class PageZoomTest : public ::testing::TestWithParam<ProgramUnderTest>
{
protected:
    // Waits until the head, seen at that scale, passes the check.
    bool waitForHead(double scale, const std::function<bool(QPoint head)> &check)
    {
        return showsHead(game.waitForScreen([&](const QImage &image) { return showsHead(image, scale, check); }, ShowTimeout),
                         scale, check);
    }

    static bool showsHead(const QImage &image, double scale, const std::function<bool(QPoint head)> &check)
    {
        const std::optional<QPoint> head = headShown(image, scale);
        return head && check(*head);
    }

    KribloWindow game{GetParam(), "2000x1500x24"};
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, PageZoomTest,
                         ::testing::ValuesIn(pageIn(Browser::Chromium, "PageZoomedMidGame", "1", QSize(2000, 1500))),
                         ::testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PageZoomTest);

// Zoomed from 100 % to 150 % while the snake runs, the page draws the
// picture anew at the new scale: the snake turned right off its first
// column, turned down again and was zoomed on its way, at least ten steps
// from the wall, and once it has run into the bottom wall every pixel but
// its last ten dots, the food and the crash text is white. A stretched
// picture left the edges of every dot erased after the zoom behind.
TEST_P(PageZoomTest, NoPixelOfTheOldPathStaysAfterAZoomMidGame)
{
    ASSERT_NE(game.window(), 0u) << "the page's window did not appear";
    // The game starts itself with the page, down from (150, 100); if it is
    // seen only far down, it is started again.
    ASSERT_TRUE(waitForHead(1.0, [](QPoint) { return true; }));
    if (const std::optional<QPoint> head = headShown(game.screen(), 1.0); !head || head->y() >= 250) {
        game.key("space");
        ASSERT_TRUE(showsEarlyStep(game.waitForScreen(showsEarlyStep, ShowTimeout)));
    }
    ASSERT_TRUE(waitForHead(1.0, [](QPoint head) { return head.x() == 150 && head.y() >= 140; }));
    game.key("Right");
    int row = 0;
    ASSERT_TRUE(waitForHead(1.0, [&row](QPoint head) {
        row = head.y();
        return head.x() >= 200;
    }));
    game.key("Down");
    ASSERT_TRUE(waitForHead(1.0, [row](QPoint head) { return head.y() > row; })) << "the snake did not turn down";
    game.key("ctrl+plus ctrl+plus ctrl+plus");
    const auto zoomed = [this] { return game.findPlayArea(1s) && game.clientArea().width() == 600; };
    ASSERT_TRUE(waitFor(zoomed, ShowTimeout)) << "the play area is " << game.clientArea().width() << " pixels wide";
    // Every dot drawn before the zoom is erased after it.
    const std::optional<QPoint> zoomedHead = headShown(game.screen(), 1.5);
    ASSERT_TRUE(zoomedHead && zoomedHead->y() <= 300) << "the zoom took effect too near the wall";

    const QImage crashed = game.waitForScreen([](const QImage &image) { return headAtAWall(image, 1.5); }, ShowTimeout);
    ASSERT_TRUE(headAtAWall(crashed, 1.5));
    const std::vector<QPoint> snake = snakeShown(crashed, 1.5);
    ASSERT_EQ(snake.size(), 10u) << "the snake's dots were not all found";
    EXPECT_EQ(snake.front().y(), 400) << "the snake ran into another wall than the bottom";
    EXPECT_EQ(strayPixels(crashed, 1.5, snake), "");
}
