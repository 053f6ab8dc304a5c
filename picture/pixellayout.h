#pragma once

#include "windowservices.h"

#include <cstdint>

// How a picture keeps its pixels, chosen for the layer that shows them, so
// that they go to the screen as they lie. Both hold a pixel in 32 bits of
// a little-endian machine.
enum class PixelLayout {
    // 0xFFRRGGBB words: X11 at depth 24, which ignores the top byte, and
    // QImage's Format_RGB32, which wants it set.
    Xrgb32,
    // The bytes red, green, blue, alpha, as a <canvas> takes them.
    Rgba8,
};

// A colour of the game's, $00BBGGRR, as a pixel of the layout.
constexpr std::uint32_t toPixel(TColor color, PixelLayout layout)
{
    const std::uint32_t red = color & 0xFF, green = (color >> 8) & 0xFF, blue = (color >> 16) & 0xFF;
    return layout == PixelLayout::Xrgb32 ? 0xFF000000u | red << 16 | green << 8 | blue
                                         : 0xFF000000u | blue << 16 | green << 8 | red;
}
