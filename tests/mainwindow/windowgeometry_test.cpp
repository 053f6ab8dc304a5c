#include "windowgeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Centred by the client size on the virtual desktop over all screens,
// wherever its corner lies; the halves are truncated towards zero.
TEST(CentredCorner, CentresTheClientSizeOnTheVirtualDesktop)
{
    struct Row
    {
        const char *desktop;
        Desktop area;
        PixelPoint corner;
    };
    const Row rows[] = {
        {"one screen", {0, 0, 1024, 768}, {312, 184}},
        {"odd leftovers", {0, 0, 1025, 769}, {312, 184}},
        {"a second screen to the right", {0, 0, 3840, 1080}, {1720, 340}},
        {"a screen left of and above the primary one", {-1920, -200, 3840, 1280}, {-200, 240}},
        {"wholly at negative coordinates", {-1280, -1024, 1280, 1024}, {-840, -712}},
        // Half the odd leftover truncated, then added to the negative corner.
        {"left of the primary screen, an odd leftover", {-1921, -201, 3841, 1281}, {-201, 239}},
        {"smaller than the window", {0, 0, 300, 200}, {-50, -100}},
        {"smaller by an odd amount", {0, 0, 301, 201}, {-49, -99}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.desktop);
        const PixelPoint corner = centredCorner(row.area, ClientWidth, ClientHeight);
        EXPECT_EQ(corner.x, row.corner.x);
        EXPECT_EQ(corner.y, row.corner.y);
    }
}

// At every screen density Windows offers, from 100 % up to 300 %, the
// client area made for the game's 400 x 400 reads back as 400 x 400, and
// so does every size between, so the walls lie where the game puts them.
TEST(ScreenScale, EveryDensityMapsTheGamesSizeBackToItself)
{
    for (int dotsPerInch = 96; dotsPerInch <= 288; ++dotsPerInch) {
        SCOPED_TRACE(dotsPerInch);
        const double scale = dotsPerInch / 96.0;
        EXPECT_EQ(toGamePixels(toScreenPixels(ClientWidth, scale), scale), ClientWidth);
        for (int size = 0; size <= 1000; ++size)
            ASSERT_EQ(toGamePixels(toScreenPixels(size, scale), scale), size) << size;
    }
}

TEST(ScreenScale, ScreenPixelsAreTheNearestToTheGamesSizeScaled)
{
    struct Row
    {
        double scale;
        int game, screen;
    };
    const Row rows[] = {
        {1.0, 400, 400},      {110 / 96.0, 400, 458}, {1.25, 400, 500},  {1.15, 400, 460},
        {2.0, 400, 800},      {3.0, 400, 1200},       {110 / 96.0, 0, 0}, {0.5, 400, 200},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.scale) + " " + std::to_string(row.game));
        EXPECT_EQ(toScreenPixels(row.game, row.scale), row.screen);
        EXPECT_EQ(toGamePixels(row.screen, row.scale), row.game);
    }
}

// A collapsed client area is no area at all, at any scale.
TEST(ScreenScale, CollapsedAreaReadsZero)
{
    for (const double scale : {1.0, 110 / 96.0, 1.5, 2.0})
        EXPECT_EQ(toGamePixels(0, scale), 0) << scale;
}
