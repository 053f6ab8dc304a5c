#include "gamefixture.h"
#include "keytable.h"

namespace {

// A game some steps in, heading right with score 9, so that a restart and a
// new heading both show.
class KeyTableTest : public GameTest
{
protected:
    void SetUp() override
    {
        game.FirstStart();
        game.Heading = HeadingRight;
        game.StepSnake();
        game.StepSnake();
        game.Score = 9;
        window.calls.clear();
    }

    bool restarted() const
    {
        return game.Score == 0 && head() == Cell(150, 100) && game.Heading == HeadingDown
               && window.calls.back() == Call::rectangle(0, 0, 400, 400);
    }
};

} // namespace

TEST_F(KeyTableTest, ArrowsSetTheHeadingAndSpaceRestarts)
{
    struct Row
    {
        std::uint16_t key;
        int heading;
    };
    const Row rows[] = {
        {KeyUp, HeadingUp}, {KeyRight, HeadingRight}, {KeyDown, HeadingDown}, {KeyLeft, HeadingLeft},
        {KeyUp, HeadingUp}, // from any heading to any other, even a reversal
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.key);
        actOnKey(game, row.key);
        EXPECT_EQ(game.Heading, row.heading);
        EXPECT_EQ(game.Score, 9);
        EXPECT_TRUE(window.calls.empty()) << "an arrow only sets the heading of the next step";
    }

    actOnKey(game, KeySpace);
    EXPECT_TRUE(restarted());
}

TEST_F(KeyTableTest, EveryOtherKeyDoesNothing)
{
    // Space's and the arrows' neighbours, the modifiers themselves, the
    // keypad's 8 and 4, and what a layer passes for keys it does not know.
    const std::uint16_t keys[] = {KeyOther, 31, 33, 36, 41, 16, 17, 18, 'A', 27, 13, 9, 112, 121, 104, 100, 0xFFFF};
    const auto before = game.SnakeX;
    for (const std::uint16_t key : keys) {
        SCOPED_TRACE(key);
        actOnKey(game, key);
        EXPECT_EQ(game.Heading, HeadingRight);
        EXPECT_EQ(game.Score, 9);
        EXPECT_EQ(game.SnakeX, before);
        EXPECT_TRUE(window.calls.empty());
    }
}
