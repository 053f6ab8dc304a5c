#pragma once

#include "windowgeometry.h"

// A picture's size: the game's Width and Height, the screen's pixels that
// show them, and how many of the screen's pixels show each of the game's.
struct PictureSize
{
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    double pixelRatio = 1.0;

    bool operator==(const PictureSize &other) const
    {
        return width == other.width && height == other.height && pixelWidth == other.pixelWidth
               && pixelHeight == other.pixelHeight && pixelRatio == other.pixelRatio;
    }
};

// The picture of a window of the game's size at a pixel ratio: as many of
// the screen's pixels as that size comes to, to the nearest.
inline PictureSize pictureSizeAt(int width, int height, double pixelRatio)
{
    return {width, height, toScreenPixels(width, pixelRatio), toScreenPixels(height, pixelRatio), pixelRatio};
}

// The picture of an area of the screen's pixels at a pixel ratio: as many
// of the game's pixels as that area comes to, to the nearest.
inline PictureSize pictureOfPixels(int pixelWidth, int pixelHeight, double pixelRatio)
{
    return {toGamePixels(pixelWidth, pixelRatio), toGamePixels(pixelHeight, pixelRatio), pixelWidth, pixelHeight,
            pixelRatio};
}
