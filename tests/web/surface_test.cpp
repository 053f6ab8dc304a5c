#include "surface.h"
#include "zoomratios.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A white surface of the game's 400 x 400 at a scale.
Surface whiteSurface(double scale, int width = 400, int height = 400)
{
    Surface surface;
    surface.resize({width, height, toScreenPixels(width, scale), toScreenPixels(height, scale), scale});
    return surface;
}

void plotDot(Surface &surface, int x, int y, int penWidth, TColor color)
{
    surface.setPenWidth(penWidth);
    surface.setPenColor(color);
    surface.moveTo(x, y);
    surface.lineTo(x, y);
}

int countPixels(const Surface &surface, TColor color)
{
    int count = 0;
    for (int y = 0; y < surface.pixelHeight(); ++y) {
        for (int x = 0; x < surface.pixelWidth(); ++x)
            count += surface.pixel(x, y) == color;
    }
    return count;
}

// How many pixels of the colour the row, or the column, through a screen pixel holds.
int runAcross(const Surface &surface, int y, TColor color)
{
    int count = 0;
    for (int x = 0; x < surface.pixelWidth(); ++x)
        count += surface.pixel(x, y) == color;
    return count;
}

int runDown(const Surface &surface, int x, TColor color)
{
    int count = 0;
    for (int y = 0; y < surface.pixelHeight(); ++y)
        count += surface.pixel(x, y) == color;
    return count;
}

} // namespace

// The snake's and the food's dots, as many pixels across and down as the
// pen is wide on the screen, in the pen's colour alone.
TEST(SurfaceDot, IsThePensWidthAcrossInThePensColour)
{
    struct Row
    {
        int penWidth;
        double scale;
        TColor color;
        int across;
    };
    const Row rows[] = {
        {11, 1.0, clMaroon, 11}, {30, 1.0, clGreen, 30}, {11, 2.0, clBlack, 22},
        {30, 2.0, clGreen, 60},  {11, 1.15, clBlack, 13}, {30, 1.15, clGreen, 35},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("pen " + std::to_string(row.penWidth) + " at " + std::to_string(row.scale));
        Surface surface = whiteSurface(row.scale);
        plotDot(surface, 150, 100, row.penWidth, row.color);

        const int middleX = int((150 + 0.5) * row.scale), middleY = int((100 + 0.5) * row.scale);
        EXPECT_EQ(runAcross(surface, middleY, row.color), row.across);
        EXPECT_EQ(runDown(surface, middleX, row.color), row.across);
        EXPECT_EQ(countPixels(surface, row.color) + countPixels(surface, clWhite),
                  surface.pixelWidth() * surface.pixelHeight());
    }
}

// Painting a dot white is how the game erases; not one pixel of the black
// dot may survive it, at any scale, also where the edge cuts the dot.
TEST(SurfaceDot, AWhiteDotWipesABlackOneOfTheSameWidthCompletely)
{
    for (const double scale : {1.0, 1.15, 1.25, 2.0, 110 / 96.0}) {
        for (const int penWidth : {11, 30}) {
            for (const auto &[x, y] : {std::pair{150, 100}, std::pair{0, 0}, std::pair{399, 250}, std::pair{57, 399}}) {
                SCOPED_TRACE(std::to_string(scale) + " pen " + std::to_string(penWidth) + " at "
                             + std::to_string(x) + ", " + std::to_string(y));
                Surface surface = whiteSurface(scale);
                plotDot(surface, x, y, penWidth, clBlack);
                ASSERT_GT(countPixels(surface, clBlack), 0);
                plotDot(surface, x, y, penWidth, clWhite);
                EXPECT_EQ(countPixels(surface, clBlack), 0);
            }
        }
    }
}

// The dot's part outside the surface is cut off and nothing else is hurt:
// the first food's eraser at (0, 0) paints only the top-left corner.
TEST(SurfaceDot, IsCutOffAtTheEdges)
{
    Surface surface = whiteSurface(1.0);
    plotDot(surface, 0, 0, 30, clBlack);

    EXPECT_EQ(runAcross(surface, 0, clBlack), 15);
    EXPECT_EQ(runDown(surface, 0, clBlack), 15);
    EXPECT_EQ(surface.pixel(399, 399), clWhite);
    EXPECT_EQ(surface.pixel(399, 0), clWhite);
    EXPECT_EQ(surface.pixel(0, 399), clWhite);
}

// The clearing rectangle in white leaves nothing of the picture, whatever
// the pen's width, outline and all.
TEST(SurfaceRectangle, TheClearingRectangleLeavesTheWholeSurfaceWhite)
{
    for (const double scale : {1.0, 1.15, 2.0}) {
        for (const int penWidth : {1, 11, 30}) {
            SCOPED_TRACE(std::to_string(scale) + " pen " + std::to_string(penWidth));
            Surface surface = whiteSurface(scale);
            for (const auto &[x, y] : {std::pair{0, 0}, std::pair{399, 399}, std::pair{200, 0}, std::pair{0, 300}})
                plotDot(surface, x, y, 30, clGreen);
            surface.setPenWidth(penWidth);
            surface.setPenColor(clWhite);
            surface.rectangle(0, 0, surface.width(), surface.height());
            EXPECT_EQ(countPixels(surface, clWhite), surface.pixelWidth() * surface.pixelHeight());
        }
    }
}

// At any zoom the play area has as many device pixels as the browser snaps
// its 400 CSS pixels to, and the game's clearing rectangle, from (0, 0)
// to (Width, Height) with the snake's pen or the food's, wipes every one.
TEST(SurfaceRectangle, TheClearingRectangleReachesEveryDevicePixelAtAnyZoom)
{
    for (const double ratio : ZoomRatios) {
        for (const int pixels : snappedSizes(400, ratio)) {
            for (const int penWidth : {11, 30}) {
                SCOPED_TRACE(std::to_string(ratio) + ": " + std::to_string(pixels) + " device pixels, pen "
                             + std::to_string(penWidth));
                Surface surface;
                surface.resize({400, 400, pixels, pixels, ratio});
                for (int y = -20; y <= 420; y += 10) {
                    for (int x = -20; x <= 420; x += 10)
                        plotDot(surface, x, y, 30, clBlack);
                }
                ASSERT_EQ(countPixels(surface, clBlack), pixels * pixels);

                surface.setPenWidth(penWidth);
                surface.setPenColor(clWhite);
                surface.rectangle(0, 0, surface.width(), surface.height());

                EXPECT_EQ(countPixels(surface, clWhite), pixels * pixels);
            }
        }
    }
}

TEST(SurfaceRectangle, OutlineTakesThePenAndTheInsideTheWhiteBrush)
{
    Surface surface = whiteSurface(1.0);
    plotDot(surface, 30, 30, 11, clGreen);
    surface.setPenWidth(1);
    surface.setPenColor(clMaroon);
    surface.rectangle(10, 10, 50, 50);

    EXPECT_EQ(surface.pixel(10, 30), clMaroon);
    EXPECT_EQ(surface.pixel(49, 30), clMaroon);
    EXPECT_EQ(surface.pixel(50, 30), clWhite);
    EXPECT_EQ(surface.pixel(30, 30), clWhite);
    EXPECT_EQ(countPixels(surface, clMaroon), 4 * 39);
}

// A text's pixels go onto the surface at its place on the screen, cut at
// the edge, and the pen stands past the text in the game's pixels.
TEST(SurfaceText, PutsTheTextsPixelsAtItsPlaceAndMovesThePen)
{
    Surface surface = whiteSurface(2.0);
    TextImage text{30, 60, 20, std::vector<std::uint32_t>(60 * 20, Surface::toPixel(clBlack))};
    surface.takeChangedArea();

    surface.textOut(385, 100, text);

    EXPECT_EQ(surface.pixel(770, 200), clBlack);
    EXPECT_EQ(surface.pixel(799, 219), clBlack);
    EXPECT_EQ(surface.pixel(769, 200), clWhite);
    EXPECT_EQ(surface.pixel(770, 220), clWhite);
    EXPECT_EQ(surface.penPosition(), (PixelPoint{415, 100}));
    EXPECT_EQ(surface.takeChangedArea(), (PixelRect{770, 200, 800, 220}));
}

// What changed is all the window needs to copy to the page; it holds every
// painted pixel, stays inside the surface, and is taken once.
TEST(SurfaceChanges, HoldWhatWasPaintedInsideTheSurface)
{
    Surface surface = whiteSurface(1.0);
    EXPECT_EQ(surface.takeChangedArea(), (PixelRect{0, 0, 400, 400})) << "a new surface is all new";
    EXPECT_TRUE(surface.takeChangedArea().isEmpty());

    plotDot(surface, 150, 100, 11, clBlack);
    plotDot(surface, 395, 398, 30, clGreen);
    const PixelRect changed = surface.takeChangedArea();

    EXPECT_EQ(changed, (PixelRect{144, 94, 400, 400}));
    EXPECT_TRUE(surface.takeChangedArea().isEmpty());
}

// Made larger, the picture stays at its place and the new area is white;
// made smaller, it is cut. Width and Height are the play area's CSS
// pixels, whatever the device pixels come to.
TEST(SurfaceResize, KeepsThePictureInPlaceWithNewAreaWhite)
{
    Surface surface = whiteSurface(1.15);
    plotDot(surface, 390, 390, 11, clBlack);
    const int x = int(390.5 * 1.15), y = int(390.5 * 1.15);

    surface.resize({609, 522, 700, 600, 1.15});
    EXPECT_EQ(surface.width(), 609);
    EXPECT_EQ(surface.height(), 522);
    EXPECT_EQ(surface.pixel(x, y), clBlack);
    EXPECT_EQ(surface.pixel(650, 550), clWhite);
    EXPECT_EQ(surface.takeChangedArea(), (PixelRect{0, 0, 700, 600}));

    surface.resize({391, 0, x + 1, 0, 1.15});
    EXPECT_EQ(surface.width(), 391);
    EXPECT_EQ(surface.height(), 0);
    surface.resize({391, 391, x + 1, y + 1, 1.15});
    EXPECT_EQ(surface.pixel(x, y), clWhite) << "the part cut off is gone";
}

// The device pixels a browser snaps the play area to are no measure of the
// game's size: 459 at 1.15 and 267 at 2/3 would read 399 and 401.
TEST(SurfaceResize, TheGamesSizeIsAsGivenWhateverTheDevicePixels)
{
    Surface surface;
    surface.resize({400, 400, 459, 459, 1.15});
    EXPECT_EQ(surface.width(), 400);
    surface.resize({400, 400, 267, 266, 2 / 3.0});
    EXPECT_EQ(surface.width(), 400);
    EXPECT_EQ(surface.height(), 400);
    EXPECT_EQ(surface.pixelHeight(), 266);
}

// The browser's zoom changes the device pixels per CSS pixel; the old
// pixels no longer lie where the game's would, so the picture starts white
// as a repainted window does.
TEST(SurfaceResize, ANewScaleStartsWhite)
{
    Surface surface = whiteSurface(1.0);
    plotDot(surface, 100, 100, 30, clGreen);

    surface.resize({400, 400, 500, 500, 1.25});

    EXPECT_EQ(surface.width(), 400);
    EXPECT_EQ(countPixels(surface, clWhite), 500 * 500);
}
