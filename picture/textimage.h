#pragma once

#include <cstdint>
#include <vector>

// A text as a layer draws it, for the picture to put in place: in the
// window's font on white cells, as pixels of the picture's layout. It
// covers every pixel the glyphs reach, which may lie past the cells.
struct TextImage
{
    // How far the text moves the pen, in the game's pixels.
    int advance = 0;
    // Where the image's top-left pixel lies from the text's point, in the
    // screen's pixels: the cells start at the point, a glyph may start
    // before them.
    int left = 0;
    int top = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    // One row after another from the top, pixelWidth to a row.
    std::vector<std::uint32_t> pixels;
};
