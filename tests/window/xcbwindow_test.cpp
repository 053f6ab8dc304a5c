// The window on a real X server: what the server shows is read back and held
// against what a repaint of the window draws from the game's picture, pixel
// for pixel.
#include "form1.h"
#include "waitlimit.h"
#include "xcbwindowwriter.h"
#include "xvfbsession.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

XvfbSession &testServer();

namespace {

// Every request Qt sent has been carried out once the server answers one.
void waitForServer()
{
    xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Pixels that differ, colour alone: a 24-bit window has no alpha to read back.
int differingPixels(const QImage &shown, const QImage &drawn)
{
    if (shown.size() != drawn.size())
        return -1;
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            count += (a[x] & RGB_MASK) != (b[x] & RGB_MASK);
    }
    return count;
}

class XcbWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, WaitLimitMs));
        QCoreApplication::processEvents();
    }

    QImage shownOnServer()
    {
        QCoreApplication::processEvents();
        waitForServer();
        return testServer().grab(testServer().clientArea(form.winId()));
    }

    // What a repaint of the whole window draws.
    QImage repainted() { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The server's pixels against a repaint made after them: the form's own
    // timer runs too, and its step may come while the events are handled.
    int differingOnServer()
    {
        const QImage shown = shownOnServer();
        return differingPixels(shown, repainted());
    }

    // Waits for Qt to deal with what the server sent, up to a generous deadline.
    int differingAfterEvents()
    {
        int differing = -1;
        const auto same = [&] { return (differing = differingOnServer()) == 0; };
        return QTest::qWaitFor(same, WaitLimitMs) ? 0 : differing;
    }

    TForm1 form;
};

// The tests' X server has a 24-bit TrueColor screen, which takes the
// picture's words as they are.
TEST_F(XcbWindowTest, WriterTakesTheGameWindowOnA24BitScreen)
{
    XcbWindowWriter writer;
    EXPECT_TRUE(writer.canWrite(*form.windowHandle()));
}

// Each stage runs as the player's timer and keys run it, and its change goes
// to the window before the handler returns.
TEST_F(XcbWindowTest, ServerShowsTheSurfaceAfterStepsCrashAndRestart)
{
    const struct
    {
        const char *stage;
        std::function<void(TForm1 &)> act;
    } stages[] = {
        {"the first steps", [](TForm1 &f) { for (int i = 0; i < 5; ++i) emit f.systemTimer().tick(); }},
        {"turning", [](TForm1 &f) { QTest::keyClick(&f, Qt::Key_Right); emit f.systemTimer().tick(); emit f.systemTimer().tick(); }},
        {"the crash", [](TForm1 &f) {
             QTest::keyClick(&f, Qt::Key_Up);
             for (int i = 0; i < 100 && f.Timer1.isRunning(); ++i)
                 emit f.systemTimer().tick();
             ASSERT_FALSE(f.Timer1.isRunning()) << "the snake never reached the top wall";
         }},
        {"the restart", [](TForm1 &f) { QTest::keyClick(&f, Qt::Key_Space); }},
        {"steps after it", [](TForm1 &f) { for (int i = 0; i < 3; ++i) emit f.systemTimer().tick(); }},
    };
    for (const auto &stage : stages) {
        SCOPED_TRACE(stage.stage);
        const QImage before = repainted();
        stage.act(form);
        ASSERT_NE(repainted(), before) << "the stage must change the picture";
        EXPECT_EQ(differingOnServer(), 0);
    }
}

// Covered and uncovered, the window is redrawn by Qt from its backing store,
// which the steps written straight to the window went past.
TEST_F(XcbWindowTest, UncoveredWindowShowsTheLatestStepsNotAnOlderPicture)
{
    for (int i = 0; i < 5; ++i)
        emit form.systemTimer().tick();
    ASSERT_EQ(differingOnServer(), 0);

    QWidget cover;
    cover.setGeometry(form.geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover, WaitLimitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return differingOnServer() > 0; }, WaitLimitMs))
        << "the cover must hide the snake";
    cover.hide();

    EXPECT_EQ(differingAfterEvents(), 0);
}

// A picture whose every pixel differs from every other, so that one put
// out of place shows.
std::vector<std::uint32_t> numberedPixels(int width, int height, std::uint32_t seed)
{
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                0xFF000000u | ((std::uint32_t(y) << 11 | std::uint32_t(x)) ^ seed);
    }
    return pixels;
}

// A change too large for one request goes in bands of rows, whole rows as
// they lie in the picture and parts of rows gathered first: every pixel of
// a window nearly as wide as the screen lands in its place, and nothing
// beside the change is touched.
TEST(XcbWindowWriterBands, PutEveryPixelOfAWideChangeInItsPlace)
{
    constexpr int Width = 1000, Height = 700;
    QWidget window;
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.setGeometry(0, 0, Width, Height);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, WaitLimitMs));
    QCoreApplication::processEvents();
    XcbWindowWriter writer;
    ASSERT_TRUE(writer.canWrite(*window.windowHandle()));
    const auto shown = [&window] {
        waitForServer();
        return testServer().grab(testServer().clientArea(window.winId()));
    };
    const auto differing = [](const QImage &image, const std::vector<std::uint32_t> &pixels, const QRect &area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += (image.pixel(x, y) & RGB_MASK) != (pixels[std::size_t(y) * Width + std::size_t(x)] & RGB_MASK);
        }
        return count;
    };

    const std::vector<std::uint32_t> first = numberedPixels(Width, Height, 0);
    writer.write({first.data(), Width, Height}, {{0, 0, Width, Height}});
    const QImage whole = shown();
    ASSERT_EQ(whole.size(), QSize(Width, Height));
    EXPECT_EQ(differing(whole, first, whole.rect()), 0) << "the whole window";

    const std::vector<std::uint32_t> second = numberedPixels(Width, Height, 0xABCDEF);
    const QRect part(3, 5, Width - 10, Height - 17);
    writer.write({second.data(), Width, Height}, {{part.left(), part.top(), part.right() + 1, part.bottom() + 1}});
    const QImage changed = shown();
    EXPECT_EQ(differing(changed, second, part), 0) << "the part of each row";
    EXPECT_EQ(differing(changed, first, QRect(0, 0, Width, part.top())), 0) << "above the part";
    EXPECT_EQ(differing(changed, first, QRect(0, part.bottom() + 1, Width, Height - part.bottom() - 1)), 0)
        << "below the part";

    // Whole rows that start below the first: taken from their own place in
    // the picture, not from its top.
    const std::vector<std::uint32_t> third = numberedPixels(Width, Height, 0x123456);
    const QRect rows(0, 7, Width, Height - 10);
    writer.write({third.data(), Width, Height}, {{rows.left(), rows.top(), rows.right() + 1, rows.bottom() + 1}});
    const QImage rowsChanged = shown();
    EXPECT_EQ(differing(rowsChanged, third, rows), 0) << "the whole rows";
    EXPECT_EQ(differing(rowsChanged, second, QRect(part.left(), part.top(), part.width(), rows.top() - part.top())), 0)
        << "above the whole rows";
}

} // namespace
