#pragma once

#include "windowgeometry.h"

// A picture's size: the game's Width and Height, the screen's pixels that
// show them, and the scale of screen pixels to each of the game's.
struct PictureSize
{
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    double scale = 1.0;

    bool operator==(const PictureSize &other) const
    {
        return width == other.width && height == other.height && pixelWidth == other.pixelWidth
               && pixelHeight == other.pixelHeight && scale == other.scale;
    }
    bool operator!=(const PictureSize &other) const { return !(*this == other); }
};

// The picture of a window of the game's size at a scale: as many of the
// screen's pixels as that size comes to, to the nearest.
inline PictureSize pictureSizeAt(int width, int height, double scale)
{
    return {width, height, toScreenPixels(width, scale), toScreenPixels(height, scale), scale};
}
