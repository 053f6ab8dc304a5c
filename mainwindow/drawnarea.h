#pragma once

#include "windowgeometry.h"

// A rectangle of pixels; its right and bottom edges lie just outside it.
struct PixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect &other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};

// How far from the line it draws a pen of this width may paint, with a
// pixel to spare for where a toolkit rounds. Widths below 1 draw as 1.
int penReach(int penWidth);

// Every pixel a drawing call may have painted, in the game's pixels: a line
// from one point to another (a dot where they are the same), and a
// rectangle with its outline.
PixelRect lineArea(PixelPoint from, PixelPoint to, int penWidth);
PixelRect rectangleArea(int x1, int y1, int x2, int y2, int penWidth);

// The same area in the screen's pixels at a scale, out to whole pixels: it
// covers every screen pixel the game's area touches, where toScreenPixels
// rounds a single coordinate to the nearest.
PixelRect screenPixelsCovering(const PixelRect &area, double scale);
