#include "discshape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double Pi = 3.14159265358979323846;

struct Size
{
    int penWidth;
    double scale;
    int across;
};

// The snake's and the food's pens on a plain screen, at the scales the
// tests' browser and Windows use, and the thinnest pens.
const Size Sizes[] = {
    {11, 1.0, 11}, {30, 1.0, 30}, {11, 2.0, 22},          {30, 2.0, 60}, {11, 1.15, 13}, {30, 1.15, 35},
    {11, 1.25, 14}, {30, 1.25, 38}, {11, 110 / 96.0, 13}, {30, 110 / 96.0, 34}, {11, 1.5, 17}, {30, 1.5, 45},
    {1, 1.0, 1},    {0, 1.0, 1},    {-3, 2.0, 2},          {2, 1.0, 2},    {3, 1.0, 3},
};

std::string describe(const Size &size)
{
    return "pen " + std::to_string(size.penWidth) + " at " + std::to_string(size.scale);
}

std::vector<PixelRow> discRows(int x, int y, int penWidth, double scale)
{
    std::vector<PixelRow> rows;
    const DiscShape shape(penWidth, scale);
    shape.forEachRow(shape.anchor(x, y), [&rows](const PixelRow &row) { rows.push_back(row); });
    return rows;
}

} // namespace

// As many pixels across and down as the pen is wide at the scale, not one
// more or less, whether that count is odd or even: lround, where ceil
// would make the food 35 pixels across at 110 dots per inch.
TEST(DiscShape, IsAsManyPixelsAcrossAndDownAsThePenIsWide)
{
    for (const Size &size : Sizes) {
        SCOPED_TRACE(describe(size));
        const std::vector<PixelRow> rows = discRows(150, 100, size.penWidth, size.scale);
        ASSERT_EQ(int(rows.size()), size.across);
        EXPECT_EQ(rows.back().y - rows.front().y + 1, size.across);
        int widest = 0;
        for (const PixelRow &row : rows)
            widest = std::max(widest, row.right - row.left);
        EXPECT_EQ(widest, size.across);
    }
}

// Round: each row is centred on the same column and mirrors the row as far
// below the middle; rows widen towards the middle and never reach the
// corners of the square around the disc; and it covers about as many
// pixels as a true disc of that diameter.
TEST(DiscShape, IsRoundAndSymmetric)
{
    for (const Size &size : Sizes) {
        SCOPED_TRACE(describe(size));
        const std::vector<PixelRow> rows = discRows(57, 33, size.penWidth, size.scale);
        const int count = int(rows.size());
        int pixels = 0;
        for (int i = 0; i < count; ++i) {
            const PixelRow &row = rows[std::size_t(i)];
            const PixelRow &mirror = rows[std::size_t(count - 1 - i)];
            EXPECT_EQ(row.y, rows.front().y + i);
            EXPECT_EQ(row.left, mirror.left);
            EXPECT_EQ(row.right, mirror.right);
            EXPECT_EQ(row.left + row.right, rows.front().left + rows.front().right);
            if (i > 0 && i <= count / 2) {
                const PixelRow &above = rows[std::size_t(i - 1)];
                EXPECT_LE(above.right - above.left, row.right - row.left);
            }
            pixels += row.right - row.left;
        }
        // Three pixels across make a square; from four on, the corners go.
        if (size.across >= 4) {
            EXPECT_LT(rows.front().right - rows.front().left, size.across);
            EXPECT_NEAR(pixels, Pi * size.across * size.across / 4, size.across);
        }
    }
}

// On the game pixel's centre: an odd dot has that pixel in its middle, an
// even one has the pixel's corner there, the extra pixel going up and left
// as it does for an even pen on Windows. At fractional scales the centre is
// the game pixel's centre scaled, to the pixel.
TEST(DiscShape, LiesOnTheGamePixelsCentre)
{
    struct Row
    {
        const char *dot;
        std::vector<PixelRow> rows;
        int top, left, right, bottom;
    };
    const Row rows[] = {
        {"head at (150, 100)", discRows(150, 100, 11, 1.0), 95, 145, 156, 106},
        {"food at (50, 60)", discRows(50, 60, 30, 1.0), 45, 35, 65, 75},
        {"head at (150, 110) twice as dense", discRows(150, 110, 11, 2.0), 210, 290, 312, 232},
        {"the first food's eraser at (0, 0)", discRows(0, 0, 30, 1.0), -15, -15, 15, 15},
        {"a dot one pixel wide", discRows(7, 9, 1, 1.0), 9, 7, 8, 10},
        // (150.5, 100.5) x 1.15 = (173.075, 115.575): 13 across on pixel (173, 115).
        {"head at 1.15", discRows(150, 100, 11, 1.15), 109, 167, 180, 122},
        // 34 across on the corner nearest (57.9, 57.9), at 110 dots per inch.
        {"food at 110/96", discRows(50, 50, 30, 110 / 96.0), 41, 41, 75, 75},
        // 17 across on pixel (225, 150) at 1.5.
        {"head at 1.5", discRows(150, 100, 11, 1.5), 142, 217, 234, 159},
        // 14 across on the corner nearest (188.1, 125.6) at 1.25.
        {"head at 1.25", discRows(150, 100, 11, 1.25), 119, 181, 195, 133},
        // Halfway between two corners, the extra pixel goes up and left: at
        // 1/3, (160.5, 100.5) is (53.5, 33.5), 4 across on the corner (53, 33);
        // at 160 dots per inch, (267.5, 167.5), 18 across on (267, 167); at
        // 224, (374.5, a hair past 234.5), 26 across on (374, 235).
        {"head halfway at 1/3", discRows(160, 100, 11, 1 / 3.0), 31, 51, 55, 35},
        {"head halfway at 160 dpi", discRows(160, 100, 11, 160 / 96.0), 158, 258, 276, 176},
        {"head halfway across at 224 dpi", discRows(160, 100, 11, 224 / 96.0), 222, 361, 387, 248},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.dot);
        EXPECT_EQ(row.rows.front().y, row.top);
        EXPECT_EQ(row.rows.back().y + 1, row.bottom);
        const PixelRow &middle = row.rows[row.rows.size() / 2];
        EXPECT_EQ(middle.left, row.left);
        EXPECT_EQ(middle.right, row.right);
    }
}

// The picture keeps the tiles under a dot's bounds before it paints, and
// shows only what it kept: a row that reached past them would be painted
// but never shown.
TEST(DiscShape, StaysInsideItsBounds)
{
    for (const double pixelRatio : {1.0, 1.15, 1.25, 1.5, 2.0, 110 / 96.0, 3.0}) {
        for (int penWidth = 0; penWidth <= 31; ++penWidth) {
            const DiscShape shape(penWidth, pixelRatio);
            for (const auto &[x, y] : {std::pair{150, 100}, std::pair{0, 0}, std::pair{-7, 399}}) {
                SCOPED_TRACE(std::to_string(pixelRatio) + " width " + std::to_string(penWidth));
                const PixelPoint anchor = shape.anchor(x, y);
                const PixelRect bounds = shape.bounds(anchor);
                int rows = 0;
                shape.forEachRow(anchor, [&](const PixelRow &row) {
                    ++rows;
                    EXPECT_GE(row.y, bounds.top);
                    EXPECT_LT(row.y, bounds.bottom);
                    EXPECT_GE(row.left, bounds.left);
                    EXPECT_LE(row.right, bounds.right);
                });
                EXPECT_EQ(rows, bounds.height());
            }
        }
    }
}
