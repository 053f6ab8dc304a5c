/*
 * Checks how a food is placed and what happens to score, caption and timer in the same step. The
 * first tests run NewFood on the fixture's window and compare the recorded calls, whose order is
 * part of the rule. The range tests share one helper, which places 300 foods in each window size
 * and holds them against bounds worked out from the food formulas.
 */
#include "gamefixture.h"

#include <set>

using NewFoodTest = GameTest;

TEST_F(NewFoodTest, ErasesTheOldFoodDrawsTheNewOneThenCountsAndSpeedsUp)
{
    game.FoodX = 123;
    game.FoodY = 77;
    game.Score = 41;
    window.interval = 200;

    game.NewFood();

    // The first two draws below 300, which is 400 less 100, are 244 and 40; with the base of 50
    // they give (294, 90).
    const auto expected = Script()
                              .penWidth(30).penColor(clWhite).dot(123, 77)
                              .penWidth(30).penColor(clGreen).dot(294, 90)
                              .caption("Kriblo - Punktestand: 42")
                              .interval(195);
    EXPECT_EQ(window.calls, expected.calls());
    EXPECT_EQ(game.Score, 42);
}

TEST_F(NewFoodTest, IntervalFallsByFiveAndNeverStaysBelowForty)
{
    struct Row
    {
        std::uint32_t before;
        std::vector<std::uint32_t> writes;
    };
    // From 45 the result is exactly 40 and needs no second write; from 44 the timer is set to 39
    // first and only then raised to 40.
    const Row rows[] = {
        {300, {295}},
        {45, {40}},
        {44, {39, 40}},
        // At the floor the timer is set to 35 and at once back to 40.
        {40, {35, 40}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.before);
        // One game serves all rows, so the interval is set afresh for each, while score and food
        // simply run on.
        window.interval = row.before;
        window.forget();

        game.NewFood();

        std::vector<std::uint32_t> writes;
        for (const Call &call : window.calls) {
            if (call.kind == CallKind::Interval)
                writes.push_back(std::uint32_t(call.value));
        }
        EXPECT_EQ(writes, row.writes);
        EXPECT_EQ(window.interval, row.writes.back());
    }
}

// A failing timer write ends the operation there; what came before it stays.
TEST_F(NewFoodTest, TimerFailureLeavesTheFoodAndScoreInPlace)
{
    window.timersAvailable = false;

    EXPECT_THROW(game.NewFood(), std::runtime_error);

    // Score and caption are already one further when the timer write throws, and the window throws
    // before it stores the new interval.
    EXPECT_EQ(game.Score, 1);
    EXPECT_EQ(window.caption, "Kriblo - Punktestand: 1");
    EXPECT_EQ(game.FoodX, 294);
    EXPECT_EQ(window.interval, 300u);
}

// The food formulas of NewFood and RestartGame, in windows of every kind of
// size: ranges above 0, exactly 0 (only the base value), and below 0.
struct FoodRangeRow
{
    int width, height;
    int minX, maxX, minY, maxY;
};

class FoodRangeTest : public GameTest
{
protected:
    // Bounds are inclusive. A failed ASSERT leaves only this helper, so the caller's remaining
    // rows still run.
    void expectFoodInside(const FoodRangeRow &row, void (SnakeGame::*placeFood)())
    {
        window.width = row.width;
        window.height = row.height;
        std::set<int> xs, ys;
        std::uint32_t seed = 0;
        SnakeGame seeded(window, RandomSource([&seed] { return seed; }));
        seeded.FirstStart();
        // The loop counter is also the tick source, which the game reads by reference. RestartGame
        // seeds anew from it on each pass; NewFood goes on drawing from one sequence.
        for (seed = 0; seed < 300; ++seed) {
            (seeded.*placeFood)();
            ASSERT_GE(seeded.FoodX, row.minX);
            ASSERT_LE(seeded.FoodX, row.maxX);
            ASSERT_GE(seeded.FoodY, row.minY);
            ASSERT_LE(seeded.FoodY, row.maxY);
            xs.insert(seeded.FoodX);
            ys.insert(seeded.FoodY);
        }
        // Wide ranges are really spread over, not stuck at one end.
        EXPECT_EQ(xs.size() > 1, row.maxX > row.minX);
        EXPECT_EQ(ys.size() > 1, row.maxY > row.minY);
    }
};

TEST_F(FoodRangeTest, NewFoodStaysFiftyFromTheTopLeftAndWithinItsRange)
{
    // Each axis is RandomBelow(size - 100) + 50. A width of 60 gives RandomBelow(-40), so -39 to
    // 0, and x from 11 to 50.
    const FoodRangeRow rows[] = {
        {400, 400, 50, 349, 50, 349},
        {101, 1000, 50, 50, 50, 949},
        {100, 100, 50, 50, 50, 50},
        {60, 99, 11, 50, 50, 50},
        {1, 1, -48, 50, -48, 50},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
        expectFoodInside(row, &SnakeGame::NewFood);
    }
}

TEST_F(FoodRangeTest, RestartFoodReachesTheRightAndBottomEdges)
{
    // Here x is RandomBelow(Width - 30) + 30 and y is RandomBelow(Height - 50) + 50. A width of 10
    // gives -19 to 0 before the base, so 11 to 30.
    const FoodRangeRow rows[] = {
        {400, 400, 30, 399, 50, 399},
        {31, 51, 30, 30, 50, 50},
        {30, 50, 30, 30, 50, 50},
        {10, 20, 11, 30, 21, 50},
        {1, 1, 2, 30, 2, 50},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
        expectFoodInside(row, &SnakeGame::RestartGame);
    }
}
