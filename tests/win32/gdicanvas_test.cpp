#include "gdicanvas.h"
#include "windowgeometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);

// Pixels that are not white along one row or column through a point.
struct Span
{
    int first = -1;
    int last = -1;
    int length() const { return first < 0 ? 0 : last - first + 1; }
};

class GdiCanvasTest : public ::testing::Test
{
protected:
    void SetUp() override { canvas.resize(400, 400); }

    Span rowSpan(int y) const
    {
        Span span;
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) != White) {
                span.first = span.first < 0 ? x : span.first;
                span.last = x;
            }
        }
        return span;
    }

    Span columnSpan(int x) const
    {
        Span span;
        for (int y = 0; y < canvas.height(); ++y) {
            if (canvas.pixel(x, y) != White) {
                span.first = span.first < 0 ? y : span.first;
                span.last = y;
            }
        }
        return span;
    }

    bool allWhite() const
    {
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                if (canvas.pixel(x, y) != White)
                    return false;
            }
        }
        return true;
    }

    void fillBlack()
    {
        const RECT all{0, 0, canvas.width(), canvas.height()};
        FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }

    void plotDot(int x, int y)
    {
        canvas.moveTo(x, y);
        canvas.lineTo(x, y);
    }

    GdiCanvas canvas;
};

} // namespace

TEST_F(GdiCanvasTest, StartsWhite)
{
    EXPECT_TRUE(allWhite());
}

// A line of no length with the round-capped pen is a filled disc as wide
// as the pen, centred on the point, in the pen's colour.
TEST_F(GdiCanvasTest, DotIsADiscAsWideAsThePenCentredOnThePoint)
{
    struct Row
    {
        int width;
        TColor color;
        COLORREF seen;
    };
    const Row rows[] = {{11, clMaroon, RGB(128, 0, 0)}, {30, clGreen, RGB(0, 128, 0)}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.width);
        canvas.clear();
        canvas.setPenWidth(row.width);
        canvas.setPenColor(row.color);
        plotDot(200, 150);

        EXPECT_EQ(canvas.pixel(200, 150), row.seen);
        const Span across = rowSpan(150);
        const Span down = columnSpan(200);
        EXPECT_EQ(across.length(), row.width);
        EXPECT_EQ(down.length(), row.width);
        // Centred to within half a pixel: an even width has no middle pixel.
        EXPECT_LE(std::abs(across.first + across.last - 2 * 200), 1);
        EXPECT_LE(std::abs(down.first + down.last - 2 * 150), 1);
        // Round, not square: the corners of its box stay white.
        EXPECT_EQ(canvas.pixel(across.first, down.first), White);
        EXPECT_EQ(canvas.pixel(across.last, down.last), White);
    }
}

TEST_F(GdiCanvasTest, WhiteDotLeavesPureWhite)
{
    for (int width : {11, 30}) {
        SCOPED_TRACE(width);
        canvas.setPenWidth(width);
        canvas.setPenColor(clBlack);
        plotDot(100, 100);
        ASSERT_FALSE(allWhite());

        canvas.setPenColor(clWhite);
        plotDot(100, 100);
        EXPECT_TRUE(allWhite());
    }
}

TEST_F(GdiCanvasTest, DotOverTheEdgeShowsOnlyItsInsidePart)
{
    canvas.setPenWidth(30);
    canvas.setPenColor(clBlack);
    plotDot(0, 399);

    EXPECT_EQ(canvas.pixel(0, 399), Black);
    EXPECT_EQ(rowSpan(399).first, 0);
    EXPECT_EQ(columnSpan(0).last, 399);
}

TEST_F(GdiCanvasTest, ClearingRectangleWithAWidePenLeavesEverythingWhite)
{
    for (int width : {11, 30}) {
        SCOPED_TRACE(width);
        fillBlack();
        canvas.setPenWidth(width);
        canvas.setPenColor(clWhite);
        canvas.rectangle(0, 0, canvas.width(), canvas.height());
        EXPECT_TRUE(allWhite());
    }
}

TEST_F(GdiCanvasTest, WidthBelowOneDrawsOnePixelWideLines)
{
    for (int width : {0, -5}) {
        SCOPED_TRACE(width);
        canvas.clear();
        canvas.setPenWidth(width);
        canvas.setPenColor(clBlack);
        canvas.moveTo(10, 20);
        canvas.lineTo(60, 20);

        EXPECT_EQ(canvas.pixel(30, 20), Black);
        EXPECT_EQ(canvas.pixel(30, 19), White);
        EXPECT_EQ(canvas.pixel(30, 21), White);
    }
}

// Writing the value the pen already has keeps the pen; a new value makes
// the next drawing call use a new one.
TEST_F(GdiCanvasTest, PenIsMadeAnewOnlyForANewValue)
{
    canvas.setPenWidth(11);
    canvas.setPenColor(clBlack);
    plotDot(50, 50);
    const HGDIOBJ first = GetCurrentObject(canvas.dc(), OBJ_PEN);

    canvas.setPenWidth(11);
    canvas.setPenColor(clBlack);
    plotDot(80, 50);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), first);

    canvas.setPenColor(clGreen);
    plotDot(110, 50);
    EXPECT_NE(GetCurrentObject(canvas.dc(), OBJ_PEN), first);
    EXPECT_EQ(canvas.pixel(110, 50), RGB(0, 128, 0));

    canvas.setPenWidth(30);
    plotDot(200, 200);
    EXPECT_EQ(rowSpan(200).length(), 30);
}

TEST_F(GdiCanvasTest, TextSitsOnWhiteCellsAtItsCornerAndMovesThePenPastIt)
{
    fillBlack();
    const std::wstring text = L" C R A S H - Nochmal: Spacetaste";
    SIZE extent{};
    GetTextExtentPoint32W(canvas.dc(), text.data(), int(text.size()), &extent);
    ASSERT_GT(extent.cx, 0);

    canvas.textOut(100, 100, text);

    // The leading space is a whole white cell.
    EXPECT_EQ(canvas.pixel(100, 100), White);
    EXPECT_EQ(canvas.pixel(101, 100 + extent.cy / 2), White);
    EXPECT_EQ(canvas.pixel(100 + extent.cx - 1, 100), White);
    // Nothing outside the cells is touched.
    EXPECT_EQ(canvas.pixel(99, 100), Black);
    EXPECT_EQ(canvas.pixel(100, 99), Black);
    EXPECT_EQ(canvas.pixel(100 + extent.cx, 100), Black);
    EXPECT_EQ(canvas.pixel(100, 100 + extent.cy), Black);
    // The glyphs are in the button-text colour.
    int glyphPixels = 0;
    for (int y = 100; y < 100 + extent.cy; ++y) {
        for (int x = 100; x < 100 + extent.cx; ++x)
            glyphPixels += canvas.pixel(x, y) == GetSysColor(COLOR_BTNTEXT);
    }
    EXPECT_GT(glyphPixels, 50);

    const POINT pen = canvas.penPosition();
    EXPECT_EQ(pen.x, 100 + extent.cx);
    EXPECT_EQ(pen.y, 100);
}

namespace {

// Sets system colours for a test and puts the old ones back after it.
class SystemColours
{
public:
    SystemColours(std::vector<int> elements, const std::vector<COLORREF> &colours)
        : m_elements(std::move(elements))
    {
        for (const int element : m_elements)
            m_before.push_back(GetSysColor(element));
        m_set = SetSysColors(int(m_elements.size()), m_elements.data(), colours.data()) != FALSE;
    }
    ~SystemColours()
    {
        if (m_set)
            SetSysColors(int(m_elements.size()), m_elements.data(), m_before.data());
    }
    bool isSet() const { return m_set; }

private:
    std::vector<int> m_elements;
    std::vector<COLORREF> m_before;
    bool m_set = false;
};

} // namespace

// A form's font is in the system's button-text colour. In the standard
// scheme that is black, as the window-text colour is; set apart, the crash
// text must follow the first.
TEST(GdiCanvasText, IsInTheButtonTextColourWhateverTheScheme)
{
    const COLORREF buttonText = RGB(200, 0, 0), windowText = RGB(0, 0, 200);
    SystemColours scheme({COLOR_BTNTEXT, COLOR_WINDOWTEXT}, {buttonText, windowText});
    ASSERT_TRUE(scheme.isSet());
    GdiCanvas canvas;
    canvas.resize(400, 400);

    canvas.textOut(100, 100, L" C R A S H - Nochmal: Spacetaste");

    int inButtonText = 0, inWindowText = 0;
    for (int y = 100; y < 130; ++y) {
        for (int x = 100; x < 350; ++x) {
            inButtonText += canvas.pixel(x, y) == buttonText;
            inWindowText += canvas.pixel(x, y) == windowText;
        }
    }
    EXPECT_GT(inButtonText, 50);
    EXPECT_EQ(inWindowText, 0);
}

TEST_F(GdiCanvasTest, TextIsWrittenInTheSystemMessageFont)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
    LOGFONTW used{};
    GetObjectW(GetCurrentObject(canvas.dc(), OBJ_FONT), sizeof(used), &used);

    EXPECT_STREQ(used.lfFaceName, metrics.lfMessageFont.lfFaceName);
    EXPECT_EQ(used.lfHeight, metrics.lfMessageFont.lfHeight);
}

TEST_F(GdiCanvasTest, ResizingKeepsThePictureAndNewPartsAreWhite)
{
    fillBlack();
    canvas.resize(500, 450);

    EXPECT_EQ(canvas.pixel(399, 399), Black);
    EXPECT_EQ(canvas.pixel(400, 100), White);
    EXPECT_EQ(canvas.pixel(100, 400), White);
    EXPECT_EQ(canvas.pixel(499, 449), White);
}

// A client area collapsed to nothing is 0 wide and high for the game, at
// any scale, as on every other platform; it grows back white.
TEST_F(GdiCanvasTest, CollapsedAreaReadsZero)
{
    for (const double scale : {1.0, 110 / 96.0, 2.0}) {
        SCOPED_TRACE(scale);
        GdiCanvas collapsing;
        collapsing.setScale(scale);
        collapsing.resize(toScreenPixels(400, scale), toScreenPixels(400, scale));
        collapsing.resize(0, 0);
        EXPECT_EQ(collapsing.width(), 0);
        EXPECT_EQ(collapsing.height(), 0);
        collapsing.resize(toScreenPixels(400, scale), 0);
        EXPECT_EQ(collapsing.width(), 400);
        EXPECT_EQ(collapsing.height(), 0);

        collapsing.resize(toScreenPixels(400, scale), toScreenPixels(400, scale));
        EXPECT_EQ(collapsing.height(), 400);
        EXPECT_EQ(collapsing.pixel(10, 10), White);
    }
}

// The window makes its client area 400 x 400 of the game's pixels in the
// screen's pixels; at every density Windows offers, from 100 % to 300 %,
// that area reads back as 400 x 400, so the right and bottom walls lie
// where the game puts them. At 110 dots per inch 458 screen pixels are
// 399.7 of the game's.
TEST(GdiCanvasDensity, ClientAreaReadsBackAsTheGamesSizeAtEveryDensity)
{
    GdiCanvas canvas;
    for (int dotsPerInch = 96; dotsPerInch <= 288; ++dotsPerInch) {
        SCOPED_TRACE(dotsPerInch);
        canvas.setScale(dotsPerInch / 96.0);
        canvas.resize(toScreenPixels(ClientWidth, canvas.scale()), toScreenPixels(ClientHeight, canvas.scale()));
        EXPECT_EQ(canvas.width(), 400);
        EXPECT_EQ(canvas.height(), 400);
    }
}

// The window repaints only what a call reports, so a report must cover all it drew.
TEST_F(GdiCanvasTest, ReportsAnAreaCoveringWhatItDrew)
{
    std::vector<RECT> reported;
    canvas.setChangeListener([&](const RECT &area) { reported.push_back(area); });
    canvas.setPenWidth(30);
    canvas.setPenColor(clBlack);
    plotDot(200, 200);

    ASSERT_EQ(reported.size(), 1u);
    const Span across = rowSpan(200);
    const Span down = columnSpan(200);
    EXPECT_LE(reported[0].left, across.first);
    EXPECT_GT(reported[0].right, across.last);
    EXPECT_LE(reported[0].top, down.first);
    EXPECT_GT(reported[0].bottom, down.last);
}

// On a dense screen the game keeps its size in its own pixels: the picture
// is drawn at the screen's pixels, so a dot is wider there and still sharp,
// in the pen's colour and white only.
TEST_F(GdiCanvasTest, ScaledDotsKeepTheirSizeAndStaySharp)
{
    struct Row
    {
        double scale;
        int penWidth;
        double pixelsAcross;
    };
    const Row rows[] = {{2.0, 11, 22}, {2.0, 30, 60}, {1.5, 11, 16.5}, {1.5, 30, 45}};
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.scale) + " x " + std::to_string(row.penWidth));
        GdiCanvas scaled;
        scaled.setScale(row.scale);
        scaled.resize(int(400 * row.scale), int(400 * row.scale));
        EXPECT_EQ(scaled.width(), 400);
        EXPECT_EQ(scaled.height(), 400);

        scaled.setPenWidth(row.penWidth);
        scaled.setPenColor(clMaroon);
        scaled.moveTo(100, 100);
        scaled.lineTo(100, 100);

        const int centre = int(100 * row.scale);
        int first = -1, last = -1;
        for (int x = 0; x < scaled.pixelWidth(); ++x) {
            if (scaled.pixel(x, centre) != White) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        EXPECT_NEAR(last - first + 1, row.pixelsAcross, 1.0);
        EXPECT_LE(std::abs(first + last - 2 * centre), 2);
        for (int y = centre - 40; y <= centre + 40; ++y) {
            for (int x = centre - 40; x <= centre + 40; ++x) {
                const COLORREF seen = scaled.pixel(x, y);
                ASSERT_TRUE(seen == White || seen == RGB(128, 0, 0)) << x << ", " << y;
            }
        }
    }
}

TEST_F(GdiCanvasTest, ScaledClearAndTextWorkInTheGamesPixels)
{
    GdiCanvas scaled;
    scaled.setScale(2.0);
    // 400.5 by 399.5 of the game's pixels, rounded.
    scaled.resize(801, 799);
    EXPECT_EQ(scaled.width(), 401);
    EXPECT_EQ(scaled.height(), 400);
    // Black in every screen pixel: the canvas's DC counts in the game's.
    const RECT all{0, 0, scaled.width() + 1, scaled.height() + 1};
    FillRect(scaled.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ASSERT_EQ(scaled.pixel(800, 798), Black);

    scaled.setPenWidth(30);
    scaled.setPenColor(clWhite);
    scaled.rectangle(0, 0, scaled.width(), scaled.height());
    for (int y = 0; y < scaled.pixelHeight(); y += 3) {
        for (int x = 0; x < scaled.pixelWidth(); x += 3)
            ASSERT_EQ(scaled.pixel(x, y), White) << x << ", " << y;
    }

    // The system's message font comes sized for the screen's pixels; the
    // scaled text is that tall on the screen, not twice that.
    TEXTMETRICW plain{}, onScreen{};
    GetTextMetricsW(canvas.dc(), &plain);
    GetTextMetricsW(scaled.dc(), &onScreen);
    EXPECT_NEAR(onScreen.tmHeight * scaled.scale(), plain.tmHeight, 2.0);

    const std::wstring text = L"Kriblo";
    SIZE extent{};
    GetTextExtentPoint32W(scaled.dc(), text.data(), int(text.size()), &extent);
    scaled.textOut(100, 100, text);
    const POINT pen = scaled.penPosition();
    EXPECT_EQ(pen.x, 100 + extent.cx);
    EXPECT_EQ(pen.y, 100);
    EXPECT_GT(extent.cx, 0);
}

// The window repaints by copying screen pixels; the drawing's scale must
// not reach the copy.
TEST_F(GdiCanvasTest, ScaledCanvasCopiesPixelForPixel)
{
    GdiCanvas scaled;
    scaled.setScale(2.0);
    scaled.resize(800, 800);
    scaled.setPenWidth(11);
    scaled.setPenColor(clMaroon);
    scaled.moveTo(150, 110);
    scaled.lineTo(150, 110);

    GdiCanvas copy;
    copy.resize(800, 800);
    scaled.copyTo(copy.dc(), RECT{250, 180, 400, 300});

    for (int y = 180; y < 300; y += 2) {
        for (int x = 250; x < 400; x += 2)
            ASSERT_EQ(copy.pixel(x, y), scaled.pixel(x, y)) << x << ", " << y;
    }
    EXPECT_EQ(copy.pixel(300, 220), RGB(128, 0, 0));
}
