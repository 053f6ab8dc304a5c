/*
 * Gives the rectangle a drawing call may paint in, grown around its end points by the pen's reach,
 * and rounds such a rectangle outward to the screen's pixels.
 */
#include "drawnarea.h"

#include <algorithm>
#include <cmath>

int penReach(int penWidth)
{
    return std::max(penWidth, 1) / 2 + 1;
}

PixelRect lineArea(PixelPoint from, PixelPoint to, int penWidth)
{
    const int reach = penReach(penWidth);
    // The extra 1 is for the exclusive right and bottom edges: a 3-wide dot at 10 has reach 2 and
    // spans 8 up to 13.
    return {std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach, std::max(from.x, to.x) + reach + 1,
            std::max(from.y, to.y) + reach + 1};
}

PixelRect rectangleArea(int x1, int y1, int x2, int y2, int penWidth)
{
    return lineArea({x1, y1}, {x2, y2}, penWidth);
}

PixelRect screenPixelsCovering(const PixelRect &area, double scale)
{
    if (scale == 1.0)
        return area;
    return {int(std::floor(area.left * scale)), int(std::floor(area.top * scale)), int(std::ceil(area.right * scale)),
            int(std::ceil(area.bottom * scale))};
}
