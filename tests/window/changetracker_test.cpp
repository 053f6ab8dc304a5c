#include "changetracker.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A small surface, shown once, so every test starts from a known picture.
class ChangeTrackerTest : public ::testing::Test
{
protected:
    ChangeTrackerTest()
    {
        surface.fill(Qt::white);
        tracker.takeChanged(surface);
    }

    // Tells the tracker first, as drawing on the canvas does.
    void paint(const QRect &area, QRgb color)
    {
        tracker.touch(area, surface);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                surface.setPixel(x, y, color);
        }
    }

    // Whether the region covers every pixel of the area.
    static bool covers(const QRegion &region, const QRect &area) { return (QRegion(area) - region).isEmpty(); }

    QImage surface{40, 30, QImage::Format_RGB32};
    ChangeTracker tracker;
};

} // namespace

TEST_F(ChangeTrackerTest, ReportsOnlyThePixelsThatDifferFromWhatWasShown)
{
    // Drawn over a wide area, but only a corner of it really differs.
    paint(QRect(5, 5, 10, 10), qRgb(255, 255, 255));
    paint(QRect(12, 7, 2, 3), qRgb(128, 0, 0));

    EXPECT_EQ(tracker.takeChanged(surface), QRegion(12, 7, 2, 3));
}

// What is kept is the picture as last taken: a change undone in a later
// batch must be shown again, and one taken already is not reported twice.
TEST_F(ChangeTrackerTest, ComparesWithTheLastTakenPictureNotTheFirst)
{
    paint(QRect(3, 3, 4, 4), qRgb(0, 0, 0));
    EXPECT_EQ(tracker.takeChanged(surface), QRegion(3, 3, 4, 4));
    EXPECT_TRUE(tracker.takeChanged(surface).isEmpty());

    tracker.touch(QRect(3, 3, 4, 4), surface);
    EXPECT_TRUE(tracker.takeChanged(surface).isEmpty());

    paint(QRect(3, 3, 4, 4), qRgb(255, 255, 255));
    EXPECT_EQ(tracker.takeChanged(surface), QRegion(3, 3, 4, 4));
}

// Drawings over each other and over several tiles: every changed pixel is
// reported, within the box around them, as one rectangle.
TEST_F(ChangeTrackerTest, OverlappingDrawingsAcrossTilesReportTheirBox)
{
    paint(QRect(10, 10, 8, 8), qRgb(0, 128, 0));
    paint(QRect(14, 14, 8, 8), qRgb(128, 0, 0));
    paint(QRect(10, 10, 2, 2), qRgb(255, 255, 255));

    const std::vector<QRect> &changed = tracker.takeChangedRects(surface);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], QRect(10, 10, 12, 12));
}

// Changes apart from each other go to the window apart, and a drawing
// that changed nothing in the end reports nothing.
TEST_F(ChangeTrackerTest, ChangesApartAreReportedApart)
{
    paint(QRect(1, 1, 3, 3), qRgb(0, 0, 0));
    paint(QRect(30, 20, 4, 4), qRgb(0, 0, 0));
    paint(QRect(17, 5, 4, 4), qRgb(0, 0, 0));
    paint(QRect(17, 5, 4, 4), qRgb(255, 255, 255));

    const QRegion changed = tracker.takeChanged(surface);
    EXPECT_EQ(tracker.takeChangedRects(surface).size(), 0u);
    EXPECT_TRUE(covers(changed, QRect(1, 1, 3, 3)));
    EXPECT_TRUE(covers(changed, QRect(30, 20, 4, 4)));
    EXPECT_EQ(changed.rectCount(), 2);
    EXPECT_EQ(changed.boundingRect(), QRect(1, 1, 33, 23));
    EXPECT_FALSE(changed.contains(QPoint(18, 6)));
}

TEST_F(ChangeTrackerTest, DrawingBeyondTheSurfaceIsClipped)
{
    tracker.touch(QRect(30, 20, 50, 50), surface);
    paint(QRect(35, 25, 5, 5), qRgb(0, 0, 0));

    EXPECT_EQ(tracker.takeChanged(surface), QRegion(35, 25, 5, 5));
}

TEST_F(ChangeTrackerTest, ANewSurfaceOrAWideDrawingIsShownWhole)
{
    const struct
    {
        const char *what;
        std::function<void()> change;
    } cases[] = {
        {"touched all", [this] { tracker.touchAll(); }},
        {"over half the surface", [this] { paint(QRect(0, 0, 40, 20), qRgb(255, 255, 255)); }},
        {"new size",
         [this] {
             surface = QImage(50, 30, QImage::Format_RGB32);
             surface.fill(Qt::white);
         }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        row.change();
        EXPECT_EQ(tracker.takeChanged(surface), QRegion(surface.rect()));
        EXPECT_TRUE(tracker.takeChanged(surface).isEmpty());
    }
}

TEST_F(ChangeTrackerTest, ListenerHearsTheFirstDrawingOfEachBatch)
{
    int batches = 0;
    tracker.setChangeListener([&batches] { ++batches; });

    tracker.touch(QRect(100, 100, 5, 5), surface);
    EXPECT_EQ(batches, 0) << "nothing of the surface was touched";
    paint(QRect(1, 1, 2, 2), qRgb(0, 0, 0));
    paint(QRect(5, 5, 2, 2), qRgb(0, 0, 0));
    tracker.touchAll();
    EXPECT_EQ(batches, 1);

    tracker.takeChanged(surface);
    paint(QRect(1, 1, 2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(batches, 2);
}
