/*
 * Works out the outer edge of a rectangle's outline and the area its band encloses, from two
 * opposite corners in either order. Both are found in the game's pixels and only then rounded to
 * the screen's.
 */
#include "outlinedrectangle.h"

#include "windowgeometry.h"

#include <algorithm>

namespace {

PixelRect onScreen(const PixelRect &area, double pixelRatio)
{
    return {toScreenPixels(area.left, pixelRatio), toScreenPixels(area.top, pixelRatio), toScreenPixels(area.right, pixelRatio),
            toScreenPixels(area.bottom, pixelRatio)};
}

} // namespace

OutlinedRectangle outlinedRectangle(int x1, int y1, int x2, int y2, int penWidth, double pixelRatio)
{
    const int width = std::max(penWidth, 1);
    // An even band reaches one pixel further out than in, as an even dot does.
    const int outward = width / 2;
    const int inward = width - 1 - outward;
    const PixelRect border{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // Corners on one column or row enclose nothing, so both areas come back empty.
    if (border.isEmpty())
        return {};
    const PixelRect outline{border.left - outward, border.top - outward, border.right + inward,
                            border.bottom + inward};
    // With pen width 4 and edges at 10 and 50, the outline spans 8 up to 51 and the inside 12 up
    // to 47, leaving 4 pixels of band on each side.
    PixelRect inside{border.left + inward + 1, border.top + inward + 1, border.right - outward - 1,
                     border.bottom - outward - 1};
    if (inside.isEmpty())
        inside = {};
    return {onScreen(outline, pixelRatio), onScreen(inside, pixelRatio)};
}
