#include "gamefixture.h"

using FirstStartTest = GameTest;

TEST_F(FirstStartTest, LaysOutAHorizontalSnakeHeadingDown)
{
    game.FirstStart();

    EXPECT_EQ(game.Heading, HeadingDown);
    for (int i = 0; i < SegmentCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(game.SnakeX[i], 150 - 10 * i);
        EXPECT_EQ(game.SnakeY[i], 100);
    }
}

// The first food erases a dot at (0, 0), since the food starts there, and
// counts as the first point, so the game opens with score 1 at 295 ms.
TEST_F(FirstStartTest, PlacesTheFirstFoodAndShowsScoreOne)
{
    game.FirstStart();

    const auto expected = Script()
                              .penWidth(30).penColor(clWhite).dot(0, 0)
                              .penWidth(30).penColor(clGreen).dot(294, 90)
                              .caption("Kriblo - Punktestand: 1")
                              .interval(295);
    EXPECT_EQ(window.calls, expected.calls());
    EXPECT_EQ(game.Score, 1);
    EXPECT_EQ(game.FoodX, 294);
    EXPECT_EQ(game.FoodY, 90);
    EXPECT_EQ(window.caption, "Kriblo - Punktestand: 1");
    EXPECT_EQ(window.interval, 295u);
}
