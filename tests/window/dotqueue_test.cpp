#include "dotqueue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Beside the type, where the comparisons in the standard library look for them.
bool operator==(const Dot &a, const Dot &b)
{
    return a.x == b.x && a.y == b.y && a.penWidth == b.penWidth && a.color == b.color;
}

std::ostream &operator<<(std::ostream &out, const Dot &dot)
{
    return out << "(" << dot.x << ", " << dot.y << " w" << dot.penWidth << " #" << std::hex << dot.color << std::dec
               << ")";
}

namespace {

constexpr QRgb White = 0xffffffff, Black = 0xff000000, Maroon = 0xff800000;

} // namespace

// Only a dot of the same width at the same place covers every pixel of an
// earlier one; the dots left keep the order they were drawn in.
TEST(DotQueue, DropsExactlyTheDotsALaterOneHides)
{
    const struct
    {
        const char *what;
        std::vector<Dot> drawn;
        std::vector<Dot> queued;
    } cases[] = {
        {"the same place and width, another colour",
         {{10, 10, 11, White}, {20, 10, 11, Black}, {10, 10, 11, Black}},
         {{20, 10, 11, Black}, {10, 10, 11, Black}}},
        {"the same place, another width",
         {{10, 10, 30, White}, {10, 10, 11, Black}},
         {{10, 10, 30, White}, {10, 10, 11, Black}}},
        {"one pixel beside", {{10, 10, 11, White}, {11, 10, 11, White}, {10, 11, 11, White}},
         {{10, 10, 11, White}, {11, 10, 11, White}, {10, 11, 11, White}}},
        {"drawn three times", {{10, 10, 11, White}, {10, 10, 11, Black}, {10, 10, 11, Maroon}},
         {{10, 10, 11, Maroon}}},
        // A step: the snake erased, its tail twice, then drawn one place on.
        {"a step of a three-segment snake",
         {{30, 10, 11, White}, {20, 10, 11, White}, {10, 10, 11, White}, {10, 10, 11, White},
          {40, 10, 11, Maroon}, {30, 10, 11, Black}, {20, 10, 11, Black}},
         {{10, 10, 11, White}, {40, 10, 11, Maroon}, {30, 10, 11, Black}, {20, 10, 11, Black}}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.what);
        DotQueue queue;
        for (const Dot &dot : each.drawn)
            queue.add(dot);
        EXPECT_EQ(queue.dots(), each.queued);
    }
}
