#pragma once

#include "picture.h"

// One of the screen's pixels of a picture kept in that layout, as a colour
// of the game's.
inline TColor colorAt(Picture &picture, int x, int y, PixelLayout layout)
{
    return toColor(picture.pixels()[std::size_t(y) * std::size_t(picture.pixelWidth()) + std::size_t(x)], layout);
}
