#pragma once

#include "pixelrect.h"

#include <ostream>

// A rectangle of pixels in a failed check's message as its edges, not as bytes.
inline void PrintTo(const PixelRect &rect, std::ostream *out)
{
    *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}
