/*
 * Checks the rectangles computed for an outlined rectangle as numbers, with no picture painted.
 * One test only bounds the outline, over combinations of scale, pen width and size; the other
 * compares outline and inside exactly for chosen cases.
 */
#include "outlinedrectangle.h"
#include "rectprinting.h"
#include "windowgeometry.h"

#include <gtest/gtest.h>

#include <string>

// The clearing rectangle covers the whole client area at every pen width
// and scale, its outline too: nothing of the old picture is left at an edge.
TEST(OutlinedRectangle, TheClearingRectangleCoversTheWholeClientArea)
{
    for (const double scale : {1.0, 1.15, 2.0, 110 / 96.0}) {
        for (const int penWidth : {0, 1, 11, 30}) {
            for (const auto &[width, height] : {std::pair{400, 400}, std::pair{977, 13}, std::pair{1, 1}}) {
                SCOPED_TRACE(std::to_string(scale) + " pen " + std::to_string(penWidth) + " "
                             + std::to_string(width) + " x " + std::to_string(height));
                const PixelRect outline = outlinedRectangle(0, 0, width, height, penWidth, scale).outline;
                // Bounds rather than equalities, since a wide pen reaches past the area: pen 11 at
                // scale 1 starts at -5.
                EXPECT_LE(outline.left, 0);
                EXPECT_LE(outline.top, 0);
                EXPECT_GE(outline.right, toScreenPixels(width, scale));
                EXPECT_GE(outline.bottom, toScreenPixels(height, scale));
            }
        }
    }
}

TEST(OutlinedRectangle, TheOutlineIsABandAsWideAsThePenOnTheBorderPixels)
{
    struct Row
    {
        const char *rectangle;
        OutlinedRectangle painted;
        // Right and bottom lie one past the last pixel, and {} is an empty rectangle.
        PixelRect outline, inside;
    };
    // Pen 11 covers -5 to 6 around border pixel 0 and 394 to 405 around pixel 399. In the thin
    // case the top band ends at 6 but the bottom one starts at -1, so they overlap and no inside
    // remains.
    const Row rows[] = {
        {"pen 1", outlinedRectangle(10, 20, 50, 60, 1, 1.0), {10, 20, 50, 60}, {11, 21, 49, 59}},
        {"pen 11", outlinedRectangle(0, 0, 400, 400, 11, 1.0), {-5, -5, 405, 405}, {6, 6, 394, 394}},
        {"pen 30, even: a pixel more outward", outlinedRectangle(0, 0, 400, 400, 30, 1.0), {-15, -15, 414, 414},
         {15, 15, 384, 384}},
        {"corners given backwards", outlinedRectangle(50, 60, 10, 20, 1, 1.0), {10, 20, 50, 60}, {11, 21, 49, 59}},
        {"twice as dense", outlinedRectangle(10, 20, 50, 60, 1, 2.0), {20, 40, 100, 120}, {22, 42, 98, 118}},
        {"the outline fills a thin one", outlinedRectangle(0, 0, 20, 5, 11, 1.0), {-5, -5, 25, 10}, {}},
        {"no area, nothing painted", outlinedRectangle(30, 30, 30, 90, 11, 1.0), {}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.rectangle);
        EXPECT_EQ(row.painted.outline, row.outline);
        EXPECT_EQ(row.painted.inside, row.inside);
    }
}
