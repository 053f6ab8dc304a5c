#pragma once

#include "pixelrect.h"

// What a rectangle from (x1, y1) to (x2, y2) paints, in the screen's pixels
// at a pixel ratio: its outline, a band as wide as the pen centred on the
// rectangle's border pixels, and inside it what the brush fills. As on
// Windows, the right and bottom edges lie just outside the rectangle, and
// the corners may come in either order. Widths below 1 paint as 1.
struct OutlinedRectangle
{
    // Everything painted: the outline's outer edge.
    PixelRect outline;
    // What the brush fills; empty where the outline covers it all.
    PixelRect inside;
};

OutlinedRectangle outlinedRectangle(int x1, int y1, int x2, int y2, int penWidth, double pixelRatio);
