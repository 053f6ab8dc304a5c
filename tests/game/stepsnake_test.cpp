#include "gamefixture.h"

#include <optional>

class StepSnakeTest : public GameTest
{
protected:
    void SetUp() override
    {
        game.FirstStart();
        window.forget();
    }

    // A crashing step ends with the timer switched off and the message written.
    static bool endsWithCrash(const std::vector<Call> &calls)
    {
        const Script crash = Script().enabled(false).textOut(100, 100, CrashText);
        return calls.size() >= 2
               && std::equal(crash.calls().begin(), crash.calls().end(), calls.end() - 2);
    }
};

TEST_F(StepSnakeTest, FirstStepErasesMovesAndRedrawsSnakeThenFood)
{
    game.StepSnake();

    Script expected;
    expected.penWidth(11);
    for (int i = 0; i < SegmentCount; ++i)
        expected.penColor(clWhite).dot(150 - 10 * i, 100);
    expected.penColor(clWhite).dot(60, 100); // the tail twice
    expected.penColor(clMaroon).dot(150, 110);
    for (int i = 1; i < SegmentCount; ++i)
        expected.penColor(clBlack).dot(160 - 10 * i, 100);
    expected.penWidth(30).penColor(clGreen).dot(294, 90);

    EXPECT_EQ(window.calls, expected.calls());
    EXPECT_EQ(head(), Cell(150, 110));
    EXPECT_EQ(game.SnakeX[1], 150);
    EXPECT_EQ(game.SnakeY[1], 100);
    EXPECT_EQ(game.SnakeX[SegmentCount - 1], 70);
    EXPECT_EQ(game.Score, 1);
    EXPECT_TRUE(window.enabled);
}

TEST_F(StepSnakeTest, HeadingDecidesTheMoveFromTheStartingLine)
{
    struct Row
    {
        int heading;
        Cell head;
        bool crashes;
    };
    const Row rows[] = {
        {HeadingUp, {150, 90}, false},
        {HeadingRight, {160, 100}, false},
        {HeadingDown, {150, 110}, false},
        // Left reverses onto the body: the old place of segment 2.
        {HeadingLeft, {140, 100}, true},
        // Any other code leaves the head where it is, on top of segment 2.
        {0, {150, 100}, true},
        {5, {150, 100}, true},
        {-1, {150, 100}, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.heading);
        game.RestartGame();
        window.forget();
        game.Heading = row.heading;

        game.StepSnake();

        EXPECT_EQ(head(), row.head);
        EXPECT_EQ(endsWithCrash(window.calls), row.crashes);
        EXPECT_EQ(window.enabled, !row.crashes);
    }
}

// The head may stand on the wall's last allowed place; one step further crashes.
TEST_F(StepSnakeTest, CrashesOnlyOnceTheHeadPassesAWall)
{
    struct Row
    {
        const char *wall;
        int width, height;
        int heading;
        Cell lastSafe;
        Cell crash;
    };
    const Row rows[] = {
        {"right", 400, 400, HeadingRight, {390, 200}, {400, 200}},
        {"left", 400, 400, HeadingLeft, {0, 200}, {-10, 200}},
        {"top", 400, 400, HeadingUp, {200, 0}, {200, -10}},
        {"bottom", 400, 400, HeadingDown, {200, 390}, {200, 400}},
        // Odd sizes: the limit is Width - 10 and Height - 10, not the grid.
        {"right of 333", 333, 400, HeadingRight, {320, 200}, {330, 200}},
        {"bottom of 205", 400, 205, HeadingDown, {200, 190}, {200, 200}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.wall);
        window.width = row.width;
        window.height = row.height;
        window.enabled = true;
        game.Heading = row.heading;
        const int dx = row.crash.first - row.lastSafe.first;
        const int dy = row.crash.second - row.lastSafe.second;
        placeStraightSnake(row.lastSafe.first - dx, row.lastSafe.second - dy, -dx, -dy);
        game.FoodX = game.FoodY = 1000;

        window.forget();
        game.StepSnake();
        ASSERT_EQ(head(), row.lastSafe);
        EXPECT_FALSE(endsWithCrash(window.calls));

        window.forget();
        game.StepSnake();
        EXPECT_EQ(head(), row.crash);
        EXPECT_TRUE(endsWithCrash(window.calls));
        EXPECT_FALSE(window.enabled);
        // The snake is drawn before the test: the crashed head is seen, the food is not drawn.
        const Script head = Script().penColor(clMaroon).dot(row.crash.first, row.crash.second);
        EXPECT_NE(std::search(window.calls.begin(), window.calls.end(), head.calls().begin(),
                              head.calls().end()),
                  window.calls.end());
        EXPECT_FALSE(drewInColor(clGreen));
    }
}

// On a crash into the body the segment that was hit is drawn after the head,
// so the collision place shows black.
TEST_F(StepSnakeTest, ReversingCrashesAndLeavesTheHitSegmentOnTop)
{
    game.Heading = HeadingLeft;

    game.StepSnake();

    EXPECT_TRUE(endsWithCrash(window.calls));
    EXPECT_FALSE(window.enabled);
    // The pen width; eleven erasing dots (the tail twice) and ten drawn ones,
    // each a colour, a move and a line; then the crash's two calls and no food.
    constexpr std::size_t CallsPerDot = 3;
    EXPECT_EQ(window.calls.size(), 1 + (SegmentCount + 1) * CallsPerDot + SegmentCount * CallsPerDot + 2);
    std::optional<TColor> lastColorAtHead;
    std::optional<TColor> penColor;
    for (const Call &call : window.calls) {
        if (call.kind == CallKind::PenColor)
            penColor = TColor(call.value);
        if (call.kind == CallKind::LineTo && Cell(call.x, call.y) == Cell(140, 100))
            lastColorAtHead = penColor;
    }
    EXPECT_EQ(lastColorAtHead, clBlack);
}

TEST_F(StepSnakeTest, HeadMayTakeThePlaceTheTailJustLeft)
{
    // A closed loop around a 2 x 5 block, the tail just below the head.
    placeSnake({{100, 100}, {110, 100}, {110, 110}, {110, 120}, {110, 130},
                {110, 140}, {100, 140}, {100, 130}, {100, 120}, {100, 110}});
    game.Heading = HeadingDown;

    game.StepSnake();

    EXPECT_EQ(head(), Cell(100, 110));
    EXPECT_FALSE(endsWithCrash(window.calls));
    EXPECT_TRUE(window.enabled);
}

TEST_F(StepSnakeTest, EatingRunsNewFoodAfterTheFoodIsDrawn)
{
    game.FoodX = 150;
    game.FoodY = 120;

    game.StepSnake();

    const auto tail = Script()
                          .penWidth(30).penColor(clGreen).dot(150, 120)
                          .penWidth(30).penColor(clWhite).dot(150, 120)
                          // The seed's third and fourth draws, after the first start's two.
                          .penWidth(30).penColor(clGreen).dot(321, 300)
                          .caption("Kriblo - Punktestand: 2")
                          .interval(290);
    ASSERT_GE(window.calls.size(), tail.calls().size());
    EXPECT_TRUE(std::equal(tail.calls().begin(), tail.calls().end(),
                           window.calls.end() - tail.calls().size()));
    EXPECT_EQ(game.Score, 2);
    EXPECT_EQ(window.interval, 290u);
}

// The head eats when it is less than 15 pixels from the food on both axes.
TEST_F(StepSnakeTest, EatsOnlyWithinReachOnBothAxes)
{
    struct Row
    {
        int dx, dy;
        bool eats;
    };
    const Row rows[] = {
        {0, 0, true},   {14, 14, true},  {-14, -14, true}, {15, 0, false},
        {-15, 0, false}, {0, 15, false}, {0, -15, false},  {14, -15, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.dx << ", " << row.dy);
        game.RestartGame();
        // The first step puts the head on (150, 110).
        game.FoodX = 150 + row.dx;
        game.FoodY = 110 + row.dy;
        game.Score = 5;

        game.StepSnake();

        EXPECT_EQ(game.Score, row.eats ? 6 : 5);
    }
}

TEST_F(StepSnakeTest, CrashingOnTheFoodDoesNotEatIt)
{
    game.Heading = HeadingLeft;
    game.FoodX = 140;
    game.FoodY = 100;

    game.StepSnake();

    EXPECT_EQ(game.Score, 1);
    EXPECT_EQ(game.FoodX, 140);
    EXPECT_FALSE(drewInColor(clGreen));
}
