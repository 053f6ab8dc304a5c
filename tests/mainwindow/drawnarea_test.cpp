#include "drawnarea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Whether the area holds every screen pixel whose centre lies within the
// disc a round pen of this width paints around the game's pixel (x, y) at
// this scale, one screen pixel wider all round for where toolkits round.
bool holdsDisc(const PixelRect &area, int x, int y, int penWidth, double scale)
{
    const double centreX = (x + 0.5) * scale, centreY = (y + 0.5) * scale;
    const double radius = std::max(penWidth, 1) * scale / 2.0 + 1.0;
    for (int py = int(std::floor(centreY - radius)) - 1; py <= int(std::ceil(centreY + radius)) + 1; ++py) {
        for (int px = int(std::floor(centreX - radius)) - 1; px <= int(std::ceil(centreX + radius)) + 1; ++px) {
            const bool inDisc = std::hypot(px + 0.5 - centreX, py + 0.5 - centreY) <= radius;
            const bool inArea = px >= area.left && px < area.right && py >= area.top && py < area.bottom;
            if (inDisc && !inArea)
                return false;
        }
    }
    return true;
}

} // namespace

// What a layer hands its window as changed must hold all a dot painted,
// however wide the pen and at whatever scale the screen has, or part of
// the dot is not shown until the window repaints.
TEST(DrawnArea, HoldsEveryPixelADotMayPaint)
{
    for (const double scale : {1.0, 1.15, 1.25, 1.5, 2.0, 110 / 96.0}) {
        for (int penWidth = 0; penWidth <= 31; ++penWidth) {
            for (const auto &[x, y] : {std::pair{150, 100}, std::pair{0, 0}, std::pair{-7, 399}}) {
                SCOPED_TRACE(std::to_string(scale) + " width " + std::to_string(penWidth) + " at "
                             + std::to_string(x) + ", " + std::to_string(y));
                const PixelRect area = screenPixelsCovering(lineArea({x, y}, {x, y}, penWidth), scale);
                EXPECT_TRUE(holdsDisc(area, x, y, penWidth, scale));
            }
        }
    }
}

TEST(DrawnArea, LineAndRectangleHoldBothEndsWhicheverWayTheyRun)
{
    struct Row
    {
        const char *call;
        PixelRect area;
        PixelRect expected;
    };
    const Row rows[] = {
        {"dot 11 wide", lineArea({150, 100}, {150, 100}, 11), {144, 94, 157, 107}},
        {"line right and down", lineArea({10, 20}, {50, 60}, 1), {9, 19, 52, 62}},
        {"line left and up", lineArea({50, 60}, {10, 20}, 1), {9, 19, 52, 62}},
        {"the clearing rectangle, pen 30", rectangleArea(0, 0, 400, 400, 30), {-16, -16, 417, 417}},
        {"rectangle given backwards", rectangleArea(400, 400, 0, 0, 11), {-6, -6, 407, 407}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.call);
        EXPECT_EQ(row.area, row.expected);
    }
}
