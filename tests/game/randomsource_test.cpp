#include "defaultseed.h"
#include "randomsource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <thread>

namespace {

RandomSource seededWith(std::uint32_t seed)
{
    RandomSource random([seed] { return seed; });
    random.Randomize();
    return random;
}

} // namespace

// The seed's first two outputs are 3499211612 and 581869302; each result is
// the upper half of the product with n, or with n + 1 below 0.
TEST(RandomBelow, IsTheUpperHalfOfTheProductWithTheDraw)
{
    struct Row
    {
        std::int32_t n;
        std::int32_t first, second;
    };
    const Row rows[] = {
        {1, 0, 0},
        {10, 8, 1},
        {300, 244, 40},
        {INT_MAX, 1749605805, 290934650},
        {0, 0, 0},
        {-1, 0, 0},
        {-10, -8, -2},
        {INT_MIN, -1749605806, -290934651},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.n);
        RandomSource random = seededWith(DefaultSeed);
        EXPECT_EQ(random.RandomBelow(row.n), row.first);
        EXPECT_EQ(random.RandomBelow(row.n), row.second);
    }
}

TEST(RandomBelow, StaysInsideItsRangeForEveryKindOfN)
{
    RandomSource random = seededWith(1);
    for (std::int32_t n : {1, 2, 7, 300, INT_MAX, 0, -1, -2, -7, -300, INT_MIN}) {
        SCOPED_TRACE(n);
        for (int draw = 0; draw < 2000; ++draw) {
            const std::int32_t r = random.RandomBelow(n);
            if (n > 0) {
                ASSERT_GE(r, 0);
                ASSERT_LT(r, n);
            } else if (n == 0) {
                ASSERT_EQ(r, 0);
            } else {
                ASSERT_GE(r, std::int64_t{n} + 1);
                ASSERT_LE(r, 0);
            }
        }
    }
}

TEST(Randomize, ReseedsFromTheTickSourceEveryTime)
{
    std::uint32_t tick = 7;
    RandomSource random([&tick] { return tick; });
    random.Randomize();
    const std::int32_t first = random.RandomBelow(1000000);
    random.RandomBelow(1000000);

    random.Randomize();
    EXPECT_EQ(random.RandomBelow(1000000), first);

    tick = 8;
    random.Randomize();
    EXPECT_NE(random.RandomBelow(1000000), first);
}

// A clock stuck at any value fails here: the count must follow real time.
TEST(GetTickCount, CountsTheMillisecondsThatPass)
{
    const std::uint32_t before = GameClock::GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::uint32_t passed = GameClock::GetTickCount() - before;

    // Both readings are cut to whole milliseconds, so one may be lost.
    EXPECT_GE(passed, 49u);
    EXPECT_LE(passed, 10000u);
}
