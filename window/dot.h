#pragma once

#include "drawnarea.h"

#include <QPoint>
#include <QRect>
#include <QRgb>

#include <cstdlib>

// A round dot as the game plots it: a point drawn with a round pen.
struct Dot
{
    int x, y; // the centre, in logical pixels
    int penWidth;
    QRgb color;

    // Same centre and width: the same stamp, so every pixel of the other.
    bool coversTheSamePixels(const Dot &other) const
    {
        return x == other.x && y == other.y && penWidth == other.penWidth;
    }
    // Whether the two may share a pixel: their reaches meet.
    bool overlaps(const Dot &other) const
    {
        const int reaches = penReach(penWidth) + penReach(other.penWidth);
        return std::abs(x - other.x) <= reaches && std::abs(y - other.y) <= reaches;
    }
    // Every pixel the pen may paint, in logical pixels.
    QRect reach() const
    {
        const PixelRect area = lineArea({x, y}, {x, y}, penWidth);
        return QRect(area.left, area.top, area.width(), area.height());
    }
};
