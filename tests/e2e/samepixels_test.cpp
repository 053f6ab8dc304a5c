#include "drawingscript.h"
#include "kriblowindow.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;

namespace {

// The screen's pixels under one game pixel of a picture at a scale.
QRect screenPixels(const QRect &gamePixels, double scale)
{
    return QRectF(QPointF(gamePixels.topLeft()) * scale, QSizeF(gamePixels.size()) * scale).toAlignedRect();
}

// Done once the script's last shape before its text is on the screen: the
// rectangle's black outline around its white inside.
bool showsTheScript(const QImage &image, double scale)
{
    const QPoint outline = screenPixels(QRect(100, 270, 1, 1), scale).center();
    const QPoint inside = screenPixels(QRect(100, 310, 1, 1), scale).center();
    return image.valid(outline) && image.valid(inside) && image.pixelColor(outline) == Qt::black
           && image.pixelColor(inside) == Qt::white;
}

// The page draws the script again at each size it lays the play area out
// in, so the wait ends only on the script at the scale's own size.
QImage shownBy(ProgramUnderTest program, double scale)
{
    program.titleStart = "Kriblo drawing";
    KribloWindow window(program, "1600x1200x24");
    if (window.window() == 0)
        return {};
    const int pixels = int(std::lround(400 * scale));
    return window.waitForScreen(
        [scale, pixels](const QImage &image) {
            return image.size() == QSize(pixels, pixels) && showsTheScript(image, scale);
        },
        ShowTimeout);
}

// Pixels where the two differ outside the text, which each layer writes in
// its own font, and the first of them.
std::pair<int, QPoint> differencesOutsideTheText(const QImage &a, const QImage &b, double scale)
{
    const QRect text = screenPixels(QRect(ScriptTextX, ScriptTextY, ScriptTextWidth, ScriptTextHeight), scale);
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (text.contains(x, y) || a.pixel(x, y) == b.pixel(x, y))
                continue;
            if (differing++ == 0)
                first = QPoint(x, y);
        }
    }
    return {differing, first};
}

ProgramUnderTest linuxDrawingAt(const char *scale)
{
    ProgramUnderTest linux = linuxProgram();
    linux.command = {KRIBLO_DRAWING_WINDOW};
    linux.environment = {{"QT_SCALE_FACTOR", scale}};
    return linux;
}

class SamePixelsTest : public ::testing::TestWithParam<const char *>
{
};

// The Windows build's drawing program under Wine, at a screen of 96 dots
// per inch and at one of 192, with the Linux scale that matches.
struct WindowsDrawing
{
    const char *name;
    const char *wineprefix;
    const char *scale;
};

void PrintTo(const WindowsDrawing &drawing, std::ostream *out)
{
    *out << drawing.name;
}

class WindowsSamePixelsTest : public ::testing::TestWithParam<WindowsDrawing>
{
};

} // namespace

#if defined(KRIBLO_DRAWING_WINDOW) && defined(KRIBLO_DRAWING_PAGE)
INSTANTIATE_TEST_SUITE_P(, SamePixelsTest, ::testing::Values("1", "1.15", "1.5", "2"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             std::string name = std::string("PageAndLinuxAt") + info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });
#endif
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SamePixelsTest);

#ifdef KRIBLO_WINDOWS_DRAWING
// Named as the Windows builds are elsewhere, so that each runs with its own prefix made.
INSTANTIATE_TEST_SUITE_P(, WindowsSamePixelsTest,
                         ::testing::Values(WindowsDrawing{"WindowsUnderWine", KRIBLO_WINEPREFIX, "1"},
                                           WindowsDrawing{"WindowsUnderWineAt192Dpi", KRIBLO_DENSE_WINEPREFIX, "2"}),
                         [](const ::testing::TestParamInfo<WindowsDrawing> &info) { return info.param.name; });
#endif
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WindowsSamePixelsTest);

// The same drawing through the Linux window and through the page, each read
// back from its own screen at the same scale, is the same picture to the
// pixel, but for the text, which each draws in its own font.
TEST_P(SamePixelsTest, TheLinuxWindowAndThePageShowTheSamePixels)
{
#if defined(KRIBLO_DRAWING_WINDOW) && defined(KRIBLO_DRAWING_PAGE)
    const double scale = std::stod(GetParam());
    ProgramUnderTest page = pageIn(Browser::Chromium, "DrawingPage", GetParam(), QSize(1600, 1200)).front();
    page.page = KRIBLO_DRAWING_PAGE;

    const QImage onLinux = shownBy(linuxDrawingAt(GetParam()), scale);
    const QImage inThePage = shownBy(page, scale);
    ASSERT_TRUE(showsTheScript(onLinux, scale)) << "the Linux window did not show the drawing";
    ASSERT_TRUE(showsTheScript(inThePage, scale)) << "the page did not show the drawing";
    const int pixels = int(std::lround(400 * scale));
    ASSERT_EQ(onLinux.size(), QSize(pixels, pixels));
    ASSERT_EQ(inThePage.size(), QSize(pixels, pixels));

    const auto [differing, first] = differencesOutsideTheText(onLinux, inThePage, scale);
    EXPECT_EQ(differing, 0) << "first at " << first.x() << ", " << first.y();
#endif
}

// The Windows window shows the same picture as the Linux one, and so as
// the page: all three draw their dots by the one rule, and only the text
// is each platform's own.
TEST_P(WindowsSamePixelsTest, TheWindowsWindowShowsTheLinuxWindowsPixels)
{
#ifdef KRIBLO_WINDOWS_DRAWING
    const WindowsDrawing drawing = GetParam();
    const double scale = std::stod(drawing.scale);
    ProgramUnderTest windows;
    windows.name = drawing.name;
    windows.command = {KRIBLO_WINE_LOADER, KRIBLO_WINDOWS_DRAWING};
    windows.environment = {{"WINEPREFIX", drawing.wineprefix}, {"WINEDEBUG", "-all"}};
    windows.titleStart = "Kriblo drawing";

    const QImage onLinux = shownBy(linuxDrawingAt(drawing.scale), scale);
    const QImage onWindows = shownBy(windows, scale);
    ASSERT_TRUE(showsTheScript(onLinux, scale)) << "the Linux window did not show the drawing";
    ASSERT_TRUE(showsTheScript(onWindows, scale)) << "the Windows window did not show the drawing";
    const int pixels = int(std::lround(400 * scale));
    ASSERT_EQ(onWindows.size(), QSize(pixels, pixels));

    const auto [differing, first] = differencesOutsideTheText(onLinux, onWindows, scale);
    EXPECT_EQ(differing, 0) << "first at " << first.x() << ", " << first.y();
#endif
}
