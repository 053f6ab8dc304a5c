#pragma once

#include "picture.h"

#include <cstdint>

// Pixels as a layer keeps or shows them, read back in the game's colours:
// a picture's own, or the fake page's canvas.
struct PixelImage
{
    // One row after another from the top, width to a row.
    const std::uint32_t *pixels = nullptr;
    int width = 0;
    int height = 0;
    PixelLayout layout = PixelLayout::Xrgb32;
};

// What a pixel that was never painted reads as, such as one of a canvas
// that nothing was put into: no colour of the game's.
constexpr TColor NoColor = 0xFF000000;

// The picture's pixels, made if they were not; valid until it is resized.
PixelImage pixelsOf(Picture &picture, PixelLayout layout);

// The game's colour of the pixel, or NoColor where it is not opaque.
TColor colorAt(const PixelImage &image, int x, int y);
inline TColor colorAt(Picture &picture, int x, int y, PixelLayout layout)
{
    return colorAt(pixelsOf(picture, layout), x, y);
}
int countOf(const PixelImage &image, TColor color);
// The smallest rectangle holding every pixel of the colour; empty if none.
PixelRect extentOf(const PixelImage &image, TColor color);
bool isAllWhite(const PixelImage &image);
