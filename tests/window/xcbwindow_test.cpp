// The window on a real X server: what the server shows is read back and held
// against the game's picture, pixel for pixel.
#include "form1.h"
#include "xcbwindowwriter.h"
#include "xvfbsession.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>

XvfbSession &testServer();

namespace {

// Every request Qt sent has been carried out once the server answers one.
void waitForServer()
{
    xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The picture's pixels as they stand now.
QImage copyOf(Picture &picture)
{
    return QImage(reinterpret_cast<const uchar *>(picture.pixels()), picture.pixelWidth(), picture.pixelHeight(),
                  QImage::Format_RGB32)
        .copy();
}

// Pixels that differ, colour alone: a 24-bit window has no alpha to read back.
int differingPixels(const QImage &shown, Picture &picture)
{
    const QImage drawn = copyOf(picture);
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
    }

    QImage shownOnServer()
    {
        QCoreApplication::processEvents();
        waitForServer();
        return testServer().grab(testServer().clientArea(form.winId()));
    }

    // Waits for Qt to deal with what the server sent, up to a generous deadline.
    int differingAfterEvents()
    {
        int differing = -1;
        for (int attempt = 0; attempt < 100; ++attempt) {
            differing = differingPixels(shownOnServer(), form.picture());
            if (differing == 0)
                break;
            QTest::qWait(50);
        }
        return differing;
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
        const QImage before = copyOf(form.picture());
        stage.act(form);
        ASSERT_NE(copyOf(form.picture()), before) << "the stage must change the picture";
        EXPECT_EQ(differingPixels(shownOnServer(), form.picture()), 0);
    }
}

// Covered and uncovered, the window is redrawn by Qt from its backing store,
// which the steps written straight to the window went past.
TEST_F(XcbWindowTest, UncoveredWindowShowsTheLatestStepsNotAnOlderPicture)
{
    for (int i = 0; i < 5; ++i)
        emit form.systemTimer().tick();
    ASSERT_EQ(differingPixels(shownOnServer(), form.picture()), 0);

    QWidget cover;
    cover.setGeometry(form.geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    waitForServer();
    ASSERT_NE(differingPixels(shownOnServer(), form.picture()), 0) << "the cover must hide the snake";
    cover.hide();

    EXPECT_EQ(differingAfterEvents(), 0);
}

} // namespace
