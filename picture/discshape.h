#pragma once

#include "pixelrect.h"
#include "windowgeometry.h"

#include <vector>

// One row of a shape in the screen's pixels: the columns from left up to
// just before right.
struct PixelRow
{
    int y = 0;
    int left = 0;
    int right = 0;
};

// The screen pixels a round pen paints for a dot, at a pixel ratio of
// screen pixels per game pixel: those whose centres lie inside a disc as
// many whole pixels across as the pen is wide at that ratio, centred on the
// game pixel's centre as near as the pixel grid allows (on a pixel's centre
// for an odd count, on a corner for an even one, the extra pixel going up
// and left as an even pen's does on Windows), so that a 30-wide dot is 30
// pixels across, not 29 or 31. Widths below 1 paint as 1.
//
// The rows are worked out once for a pen width and pixel ratio, and a dot
// at any place is the same rows moved there: a step paints its dots without
// working anything out or allocating.
class DiscShape
{
public:
    DiscShape(int penWidth, double pixelRatio);

    int penWidth() const { return m_penWidth; }

    // The screen pixel the rows of the dot at the game's pixel (x, y) are
    // placed from: its centre pixel for an odd dot, the one below and right
    // of its centre for an even one.
    PixelPoint anchor(int x, int y) const { return {anchor(x), anchor(y)}; }
    // Calls visit(row) for each row of the dot placed there, from the top,
    // uncut.
    template<typename Visit>
    void forEachRow(PixelPoint anchor, Visit visit) const
    {
        for (const PixelRow &row : m_rows)
            visit(PixelRow{anchor.y + row.y, anchor.x + row.left, anchor.x + row.right});
    }
    // All the dot placed there covers.
    PixelRect bounds(PixelPoint anchor) const
    {
        return {anchor.x + m_bounds.left, anchor.y + m_bounds.top, anchor.x + m_bounds.right,
                anchor.y + m_bounds.bottom};
    }

private:
    int anchor(int gamePixel) const
    {
        // The rule below worked out for a whole pixel ratio k, where the centre is
        // k x + k / 2: each step draws some thirty dots.
        return m_wholeRatio != 0 ? m_wholeRatio * gamePixel + m_wholeRatio / 2 : fractionalAnchor(gamePixel);
    }
    int fractionalAnchor(int gamePixel) const;

    int m_penWidth;
    double m_pixelRatio;
    // At a whole pixel ratio, every dot's anchor is that many screen pixels per
    // game pixel, and half of one, on; 0 at any other.
    int m_wholeRatio;
    int m_across;
    // Relative to the anchor.
    std::vector<PixelRow> m_rows;
    PixelRect m_bounds;
};
