#pragma once

#include <cstdint>

// A picture's pixels as a layer shows them and the change tracking reads
// them: one row after another from the top, width to a row. Read only.
struct PixelView
{
    const std::uint32_t *pixels = nullptr;
    int width = 0;
    int height = 0;
};
