/*
 * Checks that a restart resets snake, heading, score and food, switches the timer on and clears
 * the window, from a running and from a crashed game. The setup first moves the snake and changes
 * heading and score, so that a value the restart failed to reset would show.
 */
#include "gamefixture.h"

class RestartGameTest : public GameTest
{
protected:
    void SetUp() override
    {
        window.width = 520;
        window.height = 333;
        game.FirstStart();
        for (int i = 0; i < 3; ++i)
            game.StepSnake();
        game.Heading = HeadingRight;
        game.Score = 7;
    }

    void expectFreshGame()
    {
        EXPECT_EQ(game.Heading, HeadingDown);
        EXPECT_EQ(head(), Cell(150, 100));
        EXPECT_EQ(game.SnakeX[SegmentCount - 1], 60);
        // The first start has already used these two outputs, so they come again only because
        // RestartGame seeds anew.
        EXPECT_EQ(game.Score, 0);
        // RandomBelow(490) + 30 and RandomBelow(283) + 50 on the seed's first two outputs.
        EXPECT_EQ(game.FoodX, 429);
        EXPECT_EQ(game.FoodY, 88);
        EXPECT_TRUE(window.enabled);
    }
};

// A restart draws no food and keeps the caption and speed: only the
// window is cleared, with the pen width the last drawing left.
TEST_F(RestartGameTest, WhileRunningStartsAFreshGameAndClearsTheWindow)
{
    const std::string caption = window.caption;
    const std::uint32_t interval = window.interval;
    window.forget();

    game.RestartGame();

    const auto expected = Script().enabled(true).penColor(clWhite).rectangle(0, 0, 520, 333);
    EXPECT_EQ(window.calls, expected.calls());
    expectFreshGame();
    EXPECT_EQ(window.caption, caption);
    EXPECT_EQ(window.interval, interval);
}

TEST_F(RestartGameTest, AfterACrashSwitchesTheTimerBackOn)
{
    // Three steps down put the head on (150, 130); up leads to (150, 120), where a segment still
    // lies after the move.
    game.Heading = HeadingUp; // back into the body
    game.StepSnake();
    ASSERT_FALSE(window.enabled);
    game.Heading = HeadingLeft;
    window.forget();

    game.RestartGame();

    expectFreshGame();
    EXPECT_EQ(window.calls.front(), Script().enabled(true).calls().front());
    EXPECT_EQ(window.calls.back(), Script().rectangle(0, 0, 520, 333).calls().front());
}

TEST_F(RestartGameTest, NextFoodAfterARestartShowsScoreOne)
{
    // Without the reset to 0, the setup's score of 7 would show as 8.
    game.RestartGame();
    game.NewFood();

    EXPECT_EQ(window.caption, "Kriblo - Punktestand: 1");
}

TEST_F(RestartGameTest, TimerFailureLeavesTheNewGameUncleared)
{
    window.timersAvailable = false;
    window.forget();

    EXPECT_THROW(game.RestartGame(), std::runtime_error);

    // Score and snake are reset before the timer call and the window is cleared after it, so the
    // failure leaves no call recorded.
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(head(), Cell(150, 100));
    EXPECT_TRUE(window.calls.empty());
}
