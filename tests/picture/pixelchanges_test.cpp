#include "pixelchanges.h"
#include "rectprinting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr std::uint32_t White = 0xFFFFFFFF, Black = 0xFF000000, Maroon = 0xFF800000, Green = 0xFF008000;

// A small picture, shown once, so every test starts from a known picture.
class PixelChangesTest : public ::testing::Test
{
protected:
    PixelChangesTest() { changes.take(view()); }

    PixelView view() const { return {pixels.data(), width, height}; }

    // Tells the tracking first, as the picture's drawing does.
    void paint(const PixelRect &area, std::uint32_t pixel)
    {
        changes.keep(area, view());
        for (int y = std::max(area.top, 0); y < std::min(area.bottom, height); ++y) {
            for (int x = std::max(area.left, 0); x < std::min(area.right, width); ++x)
                pixels[std::size_t(y * width + x)] = pixel;
        }
    }

    int width = 40, height = 30;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(40 * 30, White);
    PixelChanges changes;
};

} // namespace

TEST_F(PixelChangesTest, ReportOnlyThePixelsThatDifferFromWhatWasShown)
{
    // Drawn over a wide area, but only a corner of it really differs.
    paint({5, 5, 15, 15}, White);
    paint({12, 7, 14, 10}, Maroon);

    EXPECT_EQ(changes.take(view()), (std::vector<PixelRect>{{12, 7, 14, 10}}));
}

// What is kept is the picture as last taken: a change undone in a later
// batch must be shown again, and one taken already is not reported twice.
TEST_F(PixelChangesTest, CompareWithTheLastTakenPictureNotTheFirst)
{
    paint({3, 3, 7, 7}, Black);
    EXPECT_EQ(changes.take(view()), (std::vector<PixelRect>{{3, 3, 7, 7}}));
    EXPECT_TRUE(changes.take(view()).empty());

    changes.keep({3, 3, 7, 7}, view());
    EXPECT_TRUE(changes.take(view()).empty());

    paint({3, 3, 7, 7}, White);
    EXPECT_EQ(changes.take(view()), (std::vector<PixelRect>{{3, 3, 7, 7}}));
}

// Drawings over each other and over several tiles: every changed pixel is
// reported, within the box around them, as one rectangle; changes apart go
// apart, and one undone reports nothing.
TEST_F(PixelChangesTest, ReportChangesAcrossTilesAsOneAndChangesApartApart)
{
    paint({10, 10, 18, 18}, Green);
    paint({14, 14, 22, 22}, Maroon);
    paint({10, 10, 12, 12}, White);
    EXPECT_EQ(changes.take(view()), (std::vector<PixelRect>{{10, 10, 22, 22}}));

    paint({1, 1, 4, 4}, Black);
    paint({34, 24, 38, 28}, Black);
    paint({17, 5, 21, 9}, Black);
    paint({17, 5, 21, 9}, White);
    std::vector<PixelRect> apart = changes.take(view());
    std::sort(apart.begin(), apart.end(), [](const PixelRect &a, const PixelRect &b) { return a.left < b.left; });
    EXPECT_EQ(apart, (std::vector<PixelRect>{{1, 1, 4, 4}, {34, 24, 38, 28}}));
}

TEST_F(PixelChangesTest, CutDrawingAtThePicturesEdge)
{
    changes.keep({30, 20, 80, 70}, view());
    paint({35, 25, 40, 30}, Black);

    EXPECT_EQ(changes.take(view()), (std::vector<PixelRect>{{35, 25, 40, 30}}));
}

// A picture of another size, or a drawing over most of it, is shown whole
// once; so is one changed whole. Tiles kept at the old size are never read
// at the new one.
TEST_F(PixelChangesTest, ShowANewSizeOrAWideDrawingWhole)
{
    const struct
    {
        const char *what;
        std::function<void()> change;
    } cases[] = {
        {"changed all", [this] { changes.changeAll(); }},
        {"over half the picture", [this] { paint({0, 0, 40, 20}, Black); }},
        {"a new size with tiles kept",
         [this] {
             paint({35, 25, 40, 30}, Maroon);
             width = 50;
             pixels.assign(std::size_t(width * height), White);
             paint({45, 25, 50, 30}, Black);
         }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        row.change();
        EXPECT_EQ(changes.take(view()), (std::vector<PixelRect>{{0, 0, width, height}}));
        EXPECT_TRUE(changes.take(view()).empty());
    }
}

// Once a picture of a new size has been shown whole, what changes in it
// is reported alone again, whether the width changed, the height or both.
TEST_F(PixelChangesTest, AfterANewSizeReportOnlyWhatChanges)
{
    const struct
    {
        const char *what;
        int width, height;
    } sizes[] = {{"wider", 50, 30}, {"taller", 50, 45}, {"smaller both ways", 20, 16}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(size.what);
        width = size.width;
        height = size.height;
        pixels.assign(std::size_t(width * height), White);
        changes.changeAll();
        EXPECT_EQ(changes.take(view()), (std::vector<PixelRect>{{0, 0, width, height}}));

        paint({2, 3, 6, 8}, Black);
        EXPECT_EQ(changes.take(view()), (std::vector<PixelRect>{{2, 3, 6, 8}}));
    }
}
