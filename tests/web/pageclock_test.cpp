#include "gameclock.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <gtest/gtest.h>

#include <cmath>

EM_JS(double, wallClockMilliseconds, (), { return Date.now() % 4294967296; });

// The page seeds the food from the wall clock's milliseconds, as Windows
// does from the machine's start, not from the page's own start.
TEST(PageClock, CountsTheWallClocksMilliseconds)
{
    const double wrap = 4294967296.0;
    const double now = wallClockMilliseconds();
    const double apart = std::fabs(double(GameClock::GetTickCount()) - now);

    EXPECT_TRUE(apart < 1000 || apart > wrap - 1000) << apart;
}
