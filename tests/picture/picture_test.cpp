#include "idletimer.h"
#include "picture.h"
#include "pixelimage.h"
#include "plainpictureservices.h"
#include "rectprinting.h"
#include "zoomratios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

const double Scales[] = {1.0, 1.15, 110 / 96.0, 1.25, 1.5, 2.0};

PictureSize sizeAt(double scale, int width = 400, int height = 400)
{
    return pictureSizeAt(width, height, scale);
}

// A picture of the game's 400 x 400 at a scale, its pixels made.
Picture madePicture(double scale, PixelLayout layout = PixelLayout::Xrgb32)
{
    Picture picture(layout);
    picture.resize(sizeAt(scale));
    picture.makePixels();
    return picture;
}

void plotDot(Picture &picture, int x, int y, int penWidth, TColor color)
{
    picture.setPenWidth(penWidth);
    picture.setPenColor(color);
    picture.moveTo(x, y);
    picture.lineTo(x, y);
}

int count(Picture &picture, TColor color, PixelLayout layout = PixelLayout::Xrgb32)
{
    return countOf(pixelsOf(picture, layout), color);
}

PixelRect extent(Picture &picture, TColor color, PixelLayout layout = PixelLayout::Xrgb32)
{
    return extentOf(pixelsOf(picture, layout), color);
}

std::string at(double scale)
{
    return "at " + std::to_string(scale);
}

} // namespace

// The snake's odd dots and the food's even ones: as many pixels across and
// down as the pen is wide at the scale, to the nearest, in the pen's colour
// alone, and as near the game pixel's centre scaled as whole pixels allow,
// that is within half a pixel of it. Where two places are as near, the
// disc's own table says which.
TEST(PictureDot, IsThePensWidthAcrossOnTheScaledCentre)
{
    for (const double scale : Scales) {
        for (const int penWidth : {11, 30}) {
            SCOPED_TRACE(at(scale) + " pen " + std::to_string(penWidth));
            Picture picture = madePicture(scale);
            plotDot(picture, 150, 100, penWidth, clGreen);

            const PixelRect dot = extent(picture, clGreen);
            EXPECT_LE(std::abs(dot.width() - penWidth * scale), 0.5);
            EXPECT_EQ(dot.height(), dot.width());
            EXPECT_LE(std::abs((dot.left + dot.right) / 2.0 - 150.5 * scale), 0.5);
            EXPECT_LE(std::abs((dot.top + dot.bottom) / 2.0 - 100.5 * scale), 0.5);
            EXPECT_EQ(count(picture, clGreen) + count(picture, clWhite), picture.pixelWidth() * picture.pixelHeight());
        }
    }
}

// The picture's rows lie one after another: a pixel painted past the right
// edge would land on the left edge of the row below, or past the picture
// after its last row. A dot that reaches the edge, by any width, at any
// place along it, is cut there.
TEST(PictureDot, CutByTheRightEdgeReachesNothingPastIt)
{
    for (const double scale : Scales) {
        for (const int penWidth : {1, 2, 11, 12, 29, 30}) {
            SCOPED_TRACE(at(scale) + " pen " + std::to_string(penWidth));
            Picture picture = madePicture(scale);
            for (int x = 370; x < 400; ++x) {
                plotDot(picture, x, 200, penWidth, clBlack);
                plotDot(picture, x, 399, penWidth, clBlack);
            }
            int leftEdge = 0;
            for (int y = 0; y < picture.pixelHeight(); ++y)
                leftEdge += colorAt(picture, 0, y, PixelLayout::Xrgb32) != clWhite;
            EXPECT_EQ(leftEdge, 0) << "pixels on the left edge";
        }
    }
}

// Painting a dot white is how the game erases; not one pixel of the black
// dot may survive it, at any scale, also where the edge cuts the dot.
TEST(PictureDot, AWhiteDotWipesABlackOneOfTheSameWidth)
{
    for (const double scale : Scales) {
        for (const int penWidth : {11, 30}) {
            for (const auto &[x, y] : {std::pair{150, 100}, std::pair{0, 0}, std::pair{399, 250}, std::pair{57, 399}}) {
                SCOPED_TRACE(at(scale) + " pen " + std::to_string(penWidth) + " at " + std::to_string(x) + ", "
                             + std::to_string(y));
                Picture picture = madePicture(scale);
                plotDot(picture, x, y, penWidth, clBlack);
                ASSERT_GT(count(picture, clBlack), 0);
                plotDot(picture, x, y, penWidth, clWhite);
                EXPECT_EQ(count(picture, clBlack), 0);
            }
        }
    }
}

// The first food's eraser at (0, 0) paints only the top-left corner.
TEST(PictureDot, IsCutOffAtTheEdges)
{
    Picture picture = madePicture(1.0);
    plotDot(picture, 0, 0, 30, clBlack);

    EXPECT_EQ(extent(picture, clBlack), (PixelRect{0, 0, 15, 15}));
}

// A longer line is a dot at every pixel on its way, as a round pen sweeps it.
TEST(PictureLine, JoinsThePenPositionToThePoint)
{
    Picture picture = madePicture(1.0);
    picture.setPenWidth(3);
    picture.setPenColor(clBlack);
    picture.moveTo(10, 20);
    picture.lineTo(50, 20);

    EXPECT_EQ(extent(picture, clBlack), (PixelRect{9, 19, 52, 22}));

    // On from where the line ended.
    picture.setPenWidth(1);
    picture.setPenColor(clMaroon);
    picture.lineTo(50, 40);
    EXPECT_EQ(extent(picture, clMaroon), (PixelRect{50, 20, 51, 41}));
}

// The game's clearing rectangle, from (0, 0) to (Width, Height) with the
// snake's pen or the food's, wipes every pixel: at the screens' scales, and
// at any zoom with as many device pixels as a browser snaps the 400 CSS
// pixels to. Where the size is the scaled one, a one-pixel pen does too.
TEST(PictureRectangle, TheClearingRectangleWipesEveryPixel)
{
    struct Row
    {
        double scale;
        int pixels;
        PixelLayout layout;
        std::vector<int> pens;
    };
    std::vector<Row> rows;
    for (const double scale : Scales)
        rows.push_back({scale, toScreenPixels(400, scale), PixelLayout::Xrgb32, {1, 11, 30}});
    for (const double ratio : ZoomRatios) {
        for (const int pixels : snappedSizes(400, ratio))
            rows.push_back({ratio, pixels, PixelLayout::Rgba8, {11, 30}});
    }
    for (const Row &row : rows) {
        for (const int penWidth : row.pens) {
            SCOPED_TRACE(at(row.scale) + ": " + std::to_string(row.pixels) + " pixels, pen "
                         + std::to_string(penWidth));
            Picture picture(row.layout);
            picture.resize({400, 400, row.pixels, row.pixels, row.scale});
            picture.makePixels();
            for (int y = -20; y <= 420; y += 10) {
                for (int x = -20; x <= 420; x += 10)
                    plotDot(picture, x, y, 30, clBlack);
            }
            ASSERT_EQ(count(picture, clBlack, row.layout), row.pixels * row.pixels);

            picture.setPenWidth(penWidth);
            picture.setPenColor(clWhite);
            picture.rectangle(0, 0, picture.width(), picture.height());

            EXPECT_EQ(count(picture, clWhite, row.layout), row.pixels * row.pixels);
        }
    }
}

// Any other rectangle is outlined with the pen on its border pixels and
// filled with the white brush over what lay inside.
TEST(PictureRectangle, IsOutlinedWithThePenAndFilledWithTheBrush)
{
    for (const double scale : Scales) {
        SCOPED_TRACE(at(scale));
        Picture picture = madePicture(scale);
        plotDot(picture, 30, 30, 11, clGreen);
        picture.setPenWidth(1);
        picture.setPenColor(clMaroon);
        picture.rectangle(10, 10, 50, 50);
        const int edge = toScreenPixels(10, scale), far = toScreenPixels(50, scale);
        EXPECT_EQ(extent(picture, clMaroon), (PixelRect{edge, edge, far, far}));
        EXPECT_EQ(count(picture, clGreen), 0) << "the inside is the brush's white";
    }
}

// The layouts hold the same colours in the bytes their layers want them in:
// X11 and QImage blue, green, red, then a set top byte; a <canvas> red,
// green, blue, alpha.
TEST(PictureLayout, HoldsTheColoursInItsLayersBytes)
{
    struct Row
    {
        PixelLayout layout;
        const char *name;
        unsigned char maroon[4], green[4];
    };
    const Row rows[] = {
        {PixelLayout::Xrgb32, "0xFFRRGGBB words", {0x00, 0x00, 0x80, 0xFF}, {0x00, 0x80, 0x00, 0xFF}},
        {PixelLayout::Rgba8, "RGBA bytes", {0x80, 0x00, 0x00, 0xFF}, {0x00, 0x80, 0x00, 0xFF}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Picture picture(row.layout);
        picture.resize(sizeAt(1.0));
        picture.makePixels();
        plotDot(picture, 100, 100, 1, clMaroon);
        plotDot(picture, 200, 100, 1, clGreen);
        const auto *bytes = reinterpret_cast<const unsigned char *>(picture.view().pixels);
        EXPECT_EQ(std::memcmp(bytes + 4 * (100 * 400 + 100), row.maroon, 4), 0);
        EXPECT_EQ(std::memcmp(bytes + 4 * (100 * 400 + 200), row.green, 4), 0);
        EXPECT_EQ(colorAt(picture, 100, 100, row.layout), clMaroon);
    }
}

// The first start draws before the window is shown: with no pixels made,
// that drawing goes nowhere but for the pen, and there is nothing to show.
// Made, they are white, and the whole picture is to be shown.
TEST(PicturePixels, AreMadeWhiteAndNothingDrawnBeforeReachesThem)
{
    Picture picture(PixelLayout::Xrgb32);
    picture.resize(sizeAt(1.0));
    plotDot(picture, 100, 100, 30, clGreen);
    picture.setPenColor(clWhite);
    picture.rectangle(0, 0, 400, 400);
    EXPECT_FALSE(picture.hasPixels());
    EXPECT_EQ(picture.view().pixels, nullptr);
    EXPECT_EQ(picture.view().width, 0);

    picture.makePixels();
    EXPECT_EQ(count(picture, clWhite), 400 * 400);
    EXPECT_EQ(picture.takeChanges(), (std::vector<PixelRect>{{0, 0, 400, 400}}));
    picture.makePixels();
    EXPECT_TRUE(picture.takeChanges().empty()) << "made twice";
    // The pen went on all the same: a line goes on from the dot's place.
    picture.setPenWidth(1);
    picture.setPenColor(clMaroon);
    picture.lineTo(100, 110);
    EXPECT_EQ(extent(picture, clMaroon), (PixelRect{100, 100, 101, 111}));
}

// Larger, the picture stays at its place and the new area is white;
// smaller, it is cut. At a new scale it is drawn anew, as a window that
// moves to a denser screen keeps what it showed.
TEST(PictureResize, KeepsThePictureInPlaceAndDrawsItAnewAtANewScale)
{
    Picture picture = madePicture(1.0);
    plotDot(picture, 100, 100, 11, clMaroon);
    picture.takeChanges();

    picture.resize(sizeAt(1.0, 600, 500));
    EXPECT_EQ(extent(picture, clMaroon), (PixelRect{95, 95, 106, 106}));
    EXPECT_EQ(colorAt(picture, 599, 499, PixelLayout::Xrgb32), clWhite);
    EXPECT_EQ(picture.takeChanges(), (std::vector<PixelRect>{{0, 0, 600, 500}}));

    picture.resize(sizeAt(2.0, 600, 500));
    EXPECT_EQ(extent(picture, clMaroon), (PixelRect{190, 190, 212, 212}));

    picture.resize(sizeAt(2.0, 90, 90));
    EXPECT_EQ(count(picture, clMaroon), 0) << "the part cut off is gone";
    picture.resize(sizeAt(2.0, 0, 0));
    picture.resize(sizeAt(2.0, 50, 50));
    EXPECT_EQ(count(picture, clWhite), 100 * 100);
}

// What changed is all a window needs to show: a step reports its new head,
// the old head turned black and the tail's old place, not the body it
// painted over again; a drawing that changes nothing reports nothing.
TEST(PictureChanges, AreTheNetChangeOfAStep)
{
    Picture picture = madePicture(1.0);
    for (int i = 0; i < 10; ++i)
        plotDot(picture, 150 - 10 * i, 100, 11, i == 0 ? clMaroon : clBlack);
    picture.takeChanges();

    for (int i = 0; i < 10; ++i)
        plotDot(picture, 150 - 10 * i, 100, 11, clWhite);
    plotDot(picture, 150, 110, 11, clMaroon);
    for (int i = 1; i < 10; ++i)
        plotDot(picture, 160 - 10 * i, 100, 11, clBlack);

    const std::vector<PixelRect> changed = picture.takeChanges();
    const auto holds = [&changed](int x, int y) {
        return std::any_of(changed.begin(), changed.end(), [x, y](const PixelRect &area) {
            return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
        });
    };
    EXPECT_TRUE(holds(150, 110));
    EXPECT_TRUE(holds(150, 100));
    EXPECT_TRUE(holds(60, 100));
    EXPECT_FALSE(holds(100, 100));

    plotDot(picture, 300, 300, 30, clWhite);
    EXPECT_TRUE(picture.takeChanges().empty());
}

// Every pixel a dot changes lies in the changes taken after it, wherever
// the dot falls on the tiles the change tracking keeps, at every pen width
// and scale: a window shows only what it is told changed.
TEST(PictureChanges, HoldEveryPixelADotChanged)
{
    for (const double scale : {1.0, 1.15, 110 / 96.0, 1.5, 2.0, 3.0}) {
        for (const int penWidth : {1, 2, 3, 4, 5, 10, 11, 12, 29, 30, 31}) {
            for (int x = 30; x < 46; ++x) {
                SCOPED_TRACE(at(scale) + " pen " + std::to_string(penWidth) + " at x " + std::to_string(x));
                Picture picture(PixelLayout::Xrgb32);
                picture.resize(pictureSizeAt(80, 80, scale));
                picture.makePixels();
                const PixelView made = picture.view();
                const std::vector<std::uint32_t> before(made.pixels, made.pixels + made.width * made.height);
                picture.takeChanges();

                plotDot(picture, x, 40 + x % 3, penWidth, clBlack);

                const std::vector<PixelRect> changed = picture.takeChanges();
                const std::uint32_t *after = picture.view().pixels;
                int missed = 0;
                for (int y = 0; y < picture.pixelHeight(); ++y) {
                    for (int column = 0; column < picture.pixelWidth(); ++column) {
                        const std::size_t at = std::size_t(y) * std::size_t(picture.pixelWidth()) + std::size_t(column);
                        if (after[at] == before[at])
                            continue;
                        missed += std::none_of(changed.begin(), changed.end(), [column, y](const PixelRect &area) {
                            return column >= area.left && column < area.right && y >= area.top && y < area.bottom;
                        });
                    }
                }
                ASSERT_EQ(missed, 0);
            }
        }
    }
}

// The window hears of the first change after it last took them, and not of
// a dot drawn again as it stands, as the food is on most steps.
TEST(PictureChanges, TellTheListenerOfTheFirstChangeOnly)
{
    Picture picture = madePicture(1.0);
    int heard = 0;
    picture.setChangeListener([&heard] { ++heard; });
    plotDot(picture, 100, 100, 30, clGreen);
    plotDot(picture, 200, 100, 30, clGreen);
    EXPECT_EQ(heard, 1);
    picture.takeChanges();

    plotDot(picture, 100, 100, 30, clGreen);
    EXPECT_EQ(heard, 1);
    picture.clear();
    EXPECT_EQ(heard, 2);
}

// A text's image goes at its place, a glyph's reach before the cells too,
// cut at the edge; the pen then stands past the text in the game's pixels.
TEST(PictureText, PutsTheImageAtItsPlaceAndMovesThePen)
{
    Picture picture = madePicture(2.0, PixelLayout::Rgba8);
    picture.setTextDrawer([](const std::string &, TColor color, double) {
        return TextImage{10, -1, 0, 62, 20, std::vector<std::uint32_t>(62 * 20, toPixel(color, PixelLayout::Rgba8))};
    });
    picture.takeChanges();

    picture.textOut(385, 100, "Kriblo", clBlack);

    EXPECT_EQ(extent(picture, clBlack, PixelLayout::Rgba8), (PixelRect{769, 200, 800, 220}));
    EXPECT_EQ(picture.takeChanges(), (std::vector<PixelRect>{{769, 200, 800, 220}}));
    picture.setPenWidth(1);
    picture.setPenColor(clMaroon);
    picture.lineTo(395, 120);
    EXPECT_EQ(extent(picture, clMaroon, PixelLayout::Rgba8), (PixelRect{790, 200, 792, 242}));
}

// The game's text goes to the picture as the layer draws it, at the
// picture's scale.
TEST(PictureServices, DrawTheGamesTextThroughTheLayerAtThePicturesScale)
{
    Picture picture = madePicture(1.5);
    IdleTimer idle;
    StepTimer timer(idle);
    PlainPictureServices services(picture, timer, PixelLayout::Xrgb32);

    services.textOut(100, 100, "CRASH");

    EXPECT_EQ(services.textScale, 1.5);
    EXPECT_EQ(colorAt(picture, 150, 150, PixelLayout::Xrgb32), BlockTextColor);
    services.setPenWidth(1);
    services.setPenColor(clMaroon);
    services.lineTo(135, 110);
    EXPECT_EQ(extent(picture, clMaroon), (PixelRect{202, 150, 204, 167}));
}
