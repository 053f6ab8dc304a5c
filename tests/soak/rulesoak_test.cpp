#include "rulesoak.h"

#include <gtest/gtest.h>

// A bounded share of the long randomized run; the soak target runs millions.
TEST(RulesSoak, EveryInvariantHoldsOverARandomStreamOfEvents)
{
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RulesSoak soak(seed);
        EventStream stream(seed);
        for (int i = 0; i < 100000 && soak.apply(stream.next()); ++i) {
        }
        EXPECT_EQ(soak.failure(), "");
        // The stream must really exercise the rules, not idle in the crashed state.
        EXPECT_GT(soak.crashes(), 100u);
        EXPECT_GT(soak.foods(), 10u);
    }
}

// The checker itself must catch a broken state, or a clean run proves nothing.
TEST(RulesSoak, CatchesAStateTheRulesCannotReach)
{
    struct Row
    {
        const char *fault;
        void (*breakGame)(SnakeGame &);
        const char *caught;
    };
    const Row rows[] = {
        {"score", [](SnakeGame &game) { game.Score += 1; }, "Score counts"},
        {"off the grid", [](SnakeGame &game) { game.SnakeX[4] += 5; }, "on the grid"},
        {"torn snake", [](SnakeGame &game) { game.SnakeY[9] += 20; }, "one step apart"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.fault);
        RulesSoak soak;
        ASSERT_TRUE(soak.apply({GameEvent::Kind::Tick}));

        row.breakGame(soak.game());

        EXPECT_FALSE(soak.apply({GameEvent::Kind::OtherKey}));
        EXPECT_NE(soak.failure().find(row.caught), std::string::npos) << soak.failure();
    }
}
