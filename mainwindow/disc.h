#pragma once

#include <vector>

// One row of a shape in the screen's pixels: the columns from left up to
// just before right.
struct PixelRow
{
    int y = 0;
    int left = 0;
    int right = 0;

    bool operator==(const PixelRow &other) const
    {
        return y == other.y && left == other.left && right == other.right;
    }
};

// The screen pixels a round pen paints for a dot at the game's pixel (x, y),
// at a scale of screen pixels per game pixel: those whose centres lie inside
// a disc as many whole pixels across as the pen is wide at that scale,
// centred on the game pixel's centre as near as the pixel grid allows (on a
// pixel's centre for an odd count, on a corner for an even one), so that a
// 30-wide dot is 30 pixels across, not 29 or 31. Widths below 1 paint as 1.
// Toolkits that draw their own discs keep theirs; this is for a layer that
// paints pixels itself.
std::vector<PixelRow> discRows(int x, int y, int penWidth, double scale);

// How many screen pixels across a dot of this pen is at this scale.
int discPixelsAcross(int penWidth, double scale);
