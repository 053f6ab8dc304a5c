#include "canvas.h"
#include "canvasservices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The smallest rectangle holding every pixel that is not pure white.
QRect paintedArea(const QImage &image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

bool allWhite(const QImage &image)
{
    return paintedArea(image).isNull();
}

class CanvasTest : public ::testing::Test
{
protected:
    void SetUp() override { canvas.resize(QSize(200, 150)); }

    void dot(int x, int y, int width, TColor color)
    {
        canvas.setPenWidth(width);
        canvas.setPenColor(toQColor(color));
        canvas.moveTo(x, y);
        canvas.lineTo(x, y);
    }

    Canvas canvas;
};

} // namespace

TEST(ToQColor, ReadsRedFromTheLowestByte)
{
    EXPECT_EQ(toQColor(clMaroon), QColor(128, 0, 0));
    EXPECT_EQ(toQColor(clGreen), QColor(0, 128, 0));
    EXPECT_EQ(toQColor(clWhite), QColor(255, 255, 255));
    EXPECT_EQ(toQColor(clBlack), QColor(0, 0, 0));
    EXPECT_EQ(toQColor(0x123456), QColor(0x56, 0x34, 0x12));
}

TEST_F(CanvasTest, NewSurfaceIsWhite)
{
    EXPECT_EQ(canvas.image().size(), QSize(200, 150));
    EXPECT_TRUE(allWhite(canvas.image()));
}

// The pixels are made when first needed, at the size last asked for, and a
// clear before then has nothing to wipe. The window paints a new surface
// whole, so only what is drawn on it counts as changed.
TEST_F(CanvasTest, SurfaceMadeAtItsFirstDrawingIsWhiteAtTheLastSizeWithOnlyTheDrawingChanged)
{
    Canvas later;
    later.resize(QSize(300, 300));
    later.clear();
    later.resize(QSize(120, 80));
    later.takeChangedArea();

    later.setPenWidth(11);
    later.setPenColor(toQColor(clMaroon));
    later.moveTo(60, 40);
    later.lineTo(60, 40);

    const QRect disc(QPoint(55, 35), QPoint(65, 45));
    EXPECT_EQ(later.image().size(), QSize(120, 80));
    EXPECT_EQ(paintedArea(later.image()), disc);
    EXPECT_EQ(later.takeChangedArea().boundingRect(), disc);
}

// A move and a line to the same point mark a disc of the pen's width centred
// on that pixel; an even width cannot be centred and leans one pixel right and down.
TEST_F(CanvasTest, DotIsADiscOfThePenWidthOnItsCentre)
{
    struct Row
    {
        int width;
        QRect covers;
    };
    const Row rows[] = {
        {11, QRect(QPoint(95, 65), QPoint(105, 75))},
        {30, QRect(QPoint(86, 56), QPoint(115, 85))},
        {1, QRect(100, 70, 1, 1)},
        // Below one pixel the pen is taken as one pixel wide.
        {0, QRect(100, 70, 1, 1)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.width);
        canvas.clear();
        dot(100, 70, row.width, clMaroon);

        EXPECT_EQ(paintedArea(canvas.image()), row.covers);
        EXPECT_EQ(canvas.image().pixelColor(100, 70), QColor(128, 0, 0));
        EXPECT_EQ(canvas.penPosition(), QPoint(100, 70));
    }
}

// Dots are stamped from a disc QPainter drew once; they must be the very
// pixels QPainter would draw at that place.
TEST(CanvasDots, MatchWhatQPainterDrawsAtEveryPlace)
{
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        for (const int width : {2, 3, 11, 30, 31}) {
            for (const QPoint centre : {QPoint(50, 40), QPoint(51, 43), QPoint(2, 97)}) {
                SCOPED_TRACE(testing::Message() << "ratio " << ratio << " width " << width << " at "
                                                << centre.x() << ", " << centre.y());
                Canvas canvas;
                canvas.resize(QSize(100, 100), ratio);
                canvas.setPenWidth(width);
                canvas.setPenColor(QColor(0, 128, 0));
                canvas.moveTo(centre.x(), centre.y());
                canvas.lineTo(centre.x(), centre.y());

                QImage expected(canvas.image().size(), QImage::Format_RGB32);
                expected.setDevicePixelRatio(ratio);
                expected.fill(Qt::white);
                QPainter painter(&expected);
                painter.setPen(QPen(QColor(0, 128, 0), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawPoint(QPointF(centre.x() + 0.5, centre.y() + 0.5));
                painter.end();

                EXPECT_EQ(canvas.image(), expected);
            }
        }
    }
}

TEST_F(CanvasTest, ElevenWideDotIsRound)
{
    dot(100, 70, 11, clBlack);
    const QImage &image = canvas.image();

    EXPECT_EQ(image.pixelColor(95, 70), Qt::black);
    EXPECT_EQ(image.pixelColor(100, 65), Qt::black);
    EXPECT_EQ(image.pixelColor(95, 65), Qt::white);
    EXPECT_EQ(image.pixelColor(105, 75), Qt::white);
}

// Drawing is aliased: an antialiased white dot would leave a grey ring.
TEST_F(CanvasTest, WhiteDotOverADotLeavesPureWhite)
{
    for (int width : {11, 30}) {
        SCOPED_TRACE(width);
        dot(100, 70, width, clGreen);
        dot(103, 71, 11, clMaroon);
        dot(100, 70, width, clWhite);
        dot(103, 71, 11, clWhite);

        EXPECT_TRUE(allWhite(canvas.image()));
    }
}

TEST_F(CanvasTest, DotsAreClippedAtTheEdges)
{
    dot(0, 0, 11, clBlack);
    EXPECT_EQ(paintedArea(canvas.image()), QRect(QPoint(0, 0), QPoint(5, 5)));

    canvas.clear();
    dot(200, 150, 30, clGreen);
    EXPECT_EQ(paintedArea(canvas.image()), QRect(QPoint(186, 136), QPoint(199, 149)));

    canvas.clear();
    dot(-10, 70, 11, clBlack);
    EXPECT_TRUE(allWhite(canvas.image()));
}

TEST_F(CanvasTest, LineJoinsThePenPositionToThePoint)
{
    canvas.setPenWidth(3);
    canvas.setPenColor(Qt::black);
    canvas.moveTo(20, 40);
    canvas.lineTo(80, 40);

    EXPECT_EQ(canvas.image().pixelColor(50, 40), Qt::black);
    EXPECT_EQ(canvas.image().pixelColor(50, 45), Qt::white);
    EXPECT_EQ(canvas.penPosition(), QPoint(80, 40));
}

// The outline is drawn with the white pen too, so any width clears everything.
TEST_F(CanvasTest, ClearingRectangleLeavesTheWholeAreaWhite)
{
    for (int width : {11, 30}) {
        SCOPED_TRACE(width);
        dot(0, 0, 30, clGreen);
        dot(199, 149, 30, clGreen);
        dot(100, 70, 11, clMaroon);
        canvas.textOut(10, 10, QStringLiteral("Kriblo"));

        canvas.setPenWidth(width);
        canvas.setPenColor(Qt::white);
        canvas.rectangle(0, 0, 200, 150);

        EXPECT_TRUE(allWhite(canvas.image()));
    }
}

TEST_F(CanvasTest, RectangleFillsItsInsideWithWhiteAndOutlinesWithThePen)
{
    dot(60, 60, 30, clGreen);
    canvas.setPenWidth(1);
    canvas.setPenColor(Qt::black);
    canvas.rectangle(40, 40, 81, 81);

    const QImage &image = canvas.image();
    EXPECT_EQ(image.pixelColor(60, 60), Qt::white);
    EXPECT_EQ(image.pixelColor(40, 60), Qt::black);
    EXPECT_EQ(image.pixelColor(80, 60), Qt::black);
    EXPECT_EQ(image.pixelColor(60, 80), Qt::black);
    EXPECT_EQ(image.pixelColor(81, 60), Qt::white);
}

// The text's cells start at the given point, on white, in the button-text colour.
TEST_F(CanvasTest, TextSitsOnWhiteCellsBelowAndRightOfItsPoint)
{
    canvas.resize(QSize(400, 200));
    for (int x = 80; x < 400; x += 20) {
        for (int y = 80; y < 140; y += 20)
            dot(x, y, 30, clGreen);
    }
    const QString text = QStringLiteral(" C R A S H - Nochmal: Spacetaste");
    const QFontMetrics metrics(QApplication::font());
    const QRect cells(100, 100, metrics.horizontalAdvance(text), metrics.height());

    canvas.textOut(100, 100, text);

    const QImage &image = canvas.image();
    const int textGrey = qGray(QApplication::palette().color(QPalette::ButtonText).rgb());
    int textPixels = 0;
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        for (int x = cells.left(); x <= cells.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            ASSERT_NE(pixel, QColor(0, 128, 0)) << x << ", " << y;
            // Glyph edges are smoothed towards white; their cores have the text colour.
            textPixels += std::abs(qGray(pixel.rgb()) - textGrey) < 64;
        }
    }
    EXPECT_GT(textPixels, 50);
    EXPECT_EQ(image.pixelColor(99, 99), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(cells.right() + 1, cells.top()), QColor(0, 128, 0));
    EXPECT_EQ(canvas.penPosition(), QPoint(100 + cells.width(), 100));
}

// The window repaints only where pixels really changed since it last asked.
TEST_F(CanvasTest, ChangedAreaHoldsExactlyTheChangedPixels)
{
    int batches = 0;
    canvas.setChangeListener([&batches] { ++batches; });
    canvas.takeChangedArea();

    dot(100, 70, 30, clGreen);
    dot(100, 70, 11, clMaroon);
    EXPECT_EQ(batches, 1);
    const QRegion changed = canvas.takeChangedArea();
    EXPECT_EQ(changed.boundingRect(), paintedArea(canvas.image()));
    EXPECT_LE(changed.boundingRect().width() * changed.boundingRect().height(), 31 * 31);

    // Erased and drawn again: nothing to repaint.
    dot(100, 70, 11, clWhite);
    dot(100, 70, 11, clMaroon);
    EXPECT_EQ(batches, 2);
    EXPECT_TRUE(canvas.takeChangedArea().isEmpty());
    EXPECT_TRUE(canvas.takeChangedArea().isEmpty());

    canvas.setPenColor(Qt::white);
    canvas.rectangle(0, 0, 200, 150);
    EXPECT_EQ(canvas.takeChangedArea(), QRegion(0, 0, 200, 150));
}

// The food is drawn again where it stands on every step: a dot that changes
// no pixel, whole or cut by the edge, begins no change for the window.
TEST_F(CanvasTest, DotDrawnAgainAsItStandsBeginsNoChange)
{
    const struct
    {
        const char *where;
        QPoint centre;
    } places[] = {{"inside", {100, 70}}, {"cut by the right edge", {195, 70}}, {"cut by the top", {100, 3}}};
    for (const auto &place : places) {
        SCOPED_TRACE(place.where);
        dot(place.centre.x(), place.centre.y(), 30, clGreen);
        int batches = 0;
        canvas.setChangeListener([&batches] { ++batches; });
        canvas.takeChangedArea();

        dot(place.centre.x(), place.centre.y(), 30, clGreen);
        EXPECT_EQ(batches, 0);
        EXPECT_TRUE(canvas.takeChangedArea().isEmpty());

        dot(place.centre.x(), place.centre.y(), 11, clMaroon);
        EXPECT_EQ(batches, 1) << "a dot that does change still begins one";
        EXPECT_FALSE(canvas.takeChangedArea().isEmpty());
        canvas.setChangeListener(nullptr);
    }
}

// Glyphs may reach past their cells; the window must still be told of them.
TEST_F(CanvasTest, ChangedAreaHoldsAllOfTheText)
{
    canvas.resize(QSize(400, 200));
    for (const QString &text : {QStringLiteral(" C R A S H - Nochmal: Spacetaste"), QStringLiteral("K"),
                                QStringLiteral("fj")}) {
        SCOPED_TRACE(text.toStdString());
        canvas.clear();
        canvas.takeChangedArea();

        canvas.textOut(20, 20, text);

        const QRegion changed = canvas.takeChangedArea();
        const QImage &image = canvas.image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    ASSERT_TRUE(changed.contains(QPoint(x, y))) << "pixel " << x << ", " << y << " left out";
                }
            }
        }
    }
}

TEST_F(CanvasTest, ChangedAreaOfAStepIsItsTwoEnds)
{
    canvas.resize(QSize(400, 400));
    for (int i = 0; i < 10; ++i)
        dot(150 - 10 * i, 100, 11, i == 0 ? clMaroon : clBlack);
    canvas.takeChangedArea();

    for (int i = 0; i < 10; ++i)
        dot(150 - 10 * i, 100, 11, clWhite);
    dot(150, 110, 11, clMaroon);
    for (int i = 1; i < 10; ++i)
        dot(160 - 10 * i, 100, 11, clBlack);

    // The new head, the old head turned black, and the tail's old place.
    const QRegion changed = canvas.takeChangedArea();
    EXPECT_TRUE(changed.contains(QPoint(150, 110)));
    EXPECT_TRUE(changed.contains(QPoint(150, 100)));
    EXPECT_TRUE(changed.contains(QPoint(60, 100)));
    EXPECT_FALSE(changed.contains(QPoint(100, 100)));
}

TEST_F(CanvasTest, ResizingKeepsThePictureAndAddsWhite)
{
    dot(100, 70, 11, clMaroon);

    canvas.resize(QSize(300, 300));

    EXPECT_EQ(paintedArea(canvas.image()), QRect(QPoint(95, 65), QPoint(105, 75)));
    canvas.resize(QSize(50, 50));
    EXPECT_TRUE(allWhite(canvas.image()));
}

// On a high-density screen the surface has more pixels than the window:
// a dot covers the same logical area and still erases completely.
TEST_F(CanvasTest, DotsScaleWithTheDevicePixelRatio)
{
    canvas.resize(QSize(200, 150), 2.0);
    ASSERT_EQ(canvas.image().size(), QSize(400, 300));

    dot(100, 70, 11, clMaroon);
    EXPECT_EQ(paintedArea(canvas.image()), QRect(QPoint(190, 130), QPoint(211, 151)));

    dot(100, 70, 11, clWhite);
    EXPECT_TRUE(allWhite(canvas.image()));
}
