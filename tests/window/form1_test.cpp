#include "form1.h"
#include "tapplication.h"
#include "waitlimit.h"
#include "windowgeometry.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

class Form1Test : public ::testing::Test
{
protected:
    // The first food lies anywhere, the snake too perhaps, and is drawn over
    // it; off the window it hides nothing the tests look at.
    Form1Test()
    {
        form.game().FoodX = -100;
        form.game().FoodY = -100;
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(&form, &event);
    }

    // Marks the running game so a restart can be told from no restart.
    void playAFewSteps()
    {
        form.game().Heading = HeadingRight;
        form.Timer1Timer();
        form.Timer1Timer();
        form.game().Score = 9;
    }

    bool restarted() const
    {
        return form.game().Score == 0 && form.game().SnakeX[0] == 150
               && form.game().SnakeY[0] == 100 && form.game().Heading == HeadingDown;
    }

    TForm1 form;
};

} // namespace

// The first start runs in the constructor, while the window is still hidden.
TEST_F(Form1Test, ComesUpWithScoreOneAt295msOnA400By400Area)
{
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "Kriblo - Punktestand: 1");
    EXPECT_EQ(form.Timer1.Interval(), 295u);
    EXPECT_TRUE(form.Timer1.isRunning());
    EXPECT_EQ(form.size(), QSize(400, 400));
    EXPECT_EQ(form.game().Score, 1);
}

TEST_F(Form1Test, IsFirstSeenPlainWhiteAndCentredOnTheDesktop)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, WaitLimitMs));

    const QImage shown = form.grab().toImage();
    const int pixels = toScreenPixels(400, form.devicePixelRatioF());
    EXPECT_EQ(shown.size(), QSize(pixels, pixels));
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixel(x, y), qRgb(255, 255, 255)) << x << ", " << y;
    }
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    EXPECT_EQ(form.pos(), QPoint(desktop.left() + (desktop.width() - 400) / 2,
                                 desktop.top() + (desktop.height() - 400) / 2));
}

TEST_F(Form1Test, TimerTickStepsTheSnake)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, WaitLimitMs));
    form.Timer1Timer();

    EXPECT_EQ(form.game().SnakeX[0], 150);
    EXPECT_EQ(form.game().SnakeY[0], 110);
    const double pixelRatio = form.devicePixelRatioF();
    EXPECT_EQ(form.grab().toImage().pixelColor(int(150.5 * pixelRatio), int(110.5 * pixelRatio)), QColor(128, 0, 0));
}

// The window hands the key table the key alone: held with any modifiers,
// repeated or not, an arrow steers, space restarts and any other key does
// nothing.
TEST_F(Form1Test, KeysReachTheKeyTableWhateverModifiersAreHeld)
{
    const Qt::KeyboardModifiers modifierSets[] = {
        Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
        Qt::KeypadModifier, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
    };
    for (const Qt::KeyboardModifiers modifiers : modifierSets) {
        for (const bool autoRepeat : {false, true}) {
            SCOPED_TRACE(testing::Message() << "modifiers " << modifiers << (autoRepeat ? ", repeated" : ""));
            playAFewSteps();
            press(Qt::Key_Up, modifiers, autoRepeat);
            EXPECT_EQ(form.game().Heading, HeadingUp);
            press(Qt::Key_A, modifiers, autoRepeat);
            press(Qt::Key_F1, modifiers, autoRepeat);
            EXPECT_EQ(form.game().Heading, HeadingUp);
            EXPECT_EQ(form.game().Score, 9);

            press(Qt::Key_Space, modifiers, autoRepeat);
            EXPECT_TRUE(restarted());
        }
    }
}

TEST_F(Form1Test, CrashStopsTheTimerAndARestartGivesAFullIntervalToTheFirstStep)
{
    QTest::keyClick(&form, Qt::Key_Left);
    form.Timer1Timer();
    ASSERT_FALSE(form.Timer1.isRunning());

    // The first tick after the restart: when it comes, and the step it runs.
    QElapsedTimer since;
    qint64 firstTickAt = -1;
    QPoint headAfterIt;
    QObject listener;
    // Connected after the form's own handler, so the step has run.
    QObject::connect(&form.systemTimer(), &QtSystemTimer::tick, &listener, [&] {
        if (firstTickAt >= 0)
            return;
        firstTickAt = since.elapsed();
        headAfterIt = QPoint(form.game().SnakeX[0], form.game().SnakeY[0]);
    });
    since.start();
    QTest::keyClick(&form, Qt::Key_Space);

    EXPECT_TRUE(form.Timer1.isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstTickAt >= 0; }, WaitLimitMs));
    // No earlier than one whole interval after the key, in whole milliseconds.
    EXPECT_GE(firstTickAt, qint64(form.Timer1.Interval()) - 1);
    EXPECT_EQ(headAfterIt, QPoint(150, 110)) << "the first step after the restart";
}

// What the game drew stays on the surface and comes back with every repaint.
TEST_F(Form1Test, RepaintShowsWhatWasDrawn)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, WaitLimitMs));
    form.Timer1Timer();

    const QImage shown = form.grab().toImage();
    EXPECT_EQ(shown.pixelColor(QPoint(150, 110) * shown.devicePixelRatio()), QColor(128, 0, 0));
    EXPECT_EQ(shown.pixelColor(QPoint(150, 100) * shown.devicePixelRatio()), QColor(0, 0, 0));
}

TEST_F(Form1Test, EnlargedAreaIsWhiteAndUsedByTheWallTest)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, WaitLimitMs));
    form.resize(600, 500);
    QApplication::processEvents();

    const double pixelRatio = form.devicePixelRatioF();
    const QImage shown = form.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(toScreenPixels(600, pixelRatio), toScreenPixels(500, pixelRatio)));
    EXPECT_EQ(shown.pixelColor(int(550 * pixelRatio), int(450 * pixelRatio)), QColor(255, 255, 255));

    form.game().Heading = HeadingRight;
    for (int i = 0; i < 44; ++i)
        form.Timer1Timer();
    EXPECT_EQ(form.game().SnakeX[0], 590);
    EXPECT_TRUE(form.Timer1.isRunning());
}

// Each arrow overwrites the heading; the step goes where the last one points.
TEST_F(Form1Test, OnlyTheLastArrowBeforeATickCounts)
{
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right})
        QTest::keyClick(&form, key);

    form.Timer1Timer();

    EXPECT_EQ(form.game().SnakeX[0], 160);
    EXPECT_EQ(form.game().SnakeY[0], 100);
    EXPECT_TRUE(form.Timer1.isRunning());
}

// A tick or a key puts what it drew on the screen before it returns, not
// at a later pass of the event loop. The offscreen screen shows what the
// window last sent it.
TEST_F(Form1Test, HandlersShowTheirChangeBeforeReturning)
{
    // Only the ticks sent here step the snake: on a busy machine the
    // window's own could come while it is being shown.
    form.systemTimer().stop();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, WaitLimitMs));
    QApplication::processEvents();
    const auto onScreen = [this](QPoint point) {
        const QImage shown = form.screen()->grabWindow(form.winId()).toImage();
        return shown.pixelColor(point * shown.devicePixelRatio());
    };

    emit form.systemTimer().tick();
    EXPECT_EQ(onScreen(QPoint(150, 110)), QColor(128, 0, 0)) << "the new head";
    EXPECT_EQ(onScreen(QPoint(70, 100)), QColor(0, 0, 0)) << "the tail";

    emit form.systemTimer().tick();
    EXPECT_EQ(onScreen(QPoint(150, 120)), QColor(128, 0, 0));
    EXPECT_EQ(onScreen(QPoint(150, 110)), QColor(0, 0, 0)) << "the old head, now body";
    EXPECT_EQ(onScreen(QPoint(70, 100)), QColor(255, 255, 255)) << "the erased tail";

    press(Qt::Key_Space);
    EXPECT_EQ(onScreen(QPoint(150, 120)), QColor(255, 255, 255)) << "the restart clears the window";
}

// What a tick or a key puts on the screen as its handler returns is what a
// repaint of the whole window draws, to the pixel, also where the screen
// has a fractional number of pixels to each of the game's. Offscreen the
// handlers' changes go through Qt's backing store. At a scale factor Qt's
// offscreen screen hands back only the first 400 x 400 of the store's
// pixels, which hold where the snake runs here.
TEST_F(Form1Test, TheScreenShowsWhatARepaintDraws)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, WaitLimitMs));
    QApplication::processEvents();
    const auto differingPixels = [this] {
        const QImage shown = form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage repainted = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect common = shown.rect() & repainted.rect();
        if (common.width() < 400 || common.height() < 400)
            return -1;
        int count = 0;
        for (int y = 0; y < common.height(); ++y) {
            for (int x = 0; x < common.width(); ++x)
                count += shown.pixel(x, y) != repainted.pixel(x, y);
        }
        return count;
    };
    const struct
    {
        const char *stage;
        std::function<void()> act;
    } stages[] = {
        {"three steps", [this] { for (int i = 0; i < 3; ++i) emit form.systemTimer().tick(); }},
        {"a turn and two steps", [this] { press(Qt::Key_Right); emit form.systemTimer().tick(); emit form.systemTimer().tick(); }},
        {"the crash", [this] { press(Qt::Key_Left); emit form.systemTimer().tick(); }},
        {"the restart", [this] { press(Qt::Key_Space); }},
        {"steps after it", [this] { for (int i = 0; i < 3; ++i) emit form.systemTimer().tick(); }},
    };
    for (const auto &stage : stages) {
        SCOPED_TRACE(stage.stage);
        stage.act();
        EXPECT_EQ(differingPixels(), 0);
    }
}

// Drawing that no handler of the window runs still reaches the screen, once
// the event loop comes round.
TEST_F(Form1Test, DrawingOutsideTheHandlersIsShownOnTheNextPass)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, WaitLimitMs));
    QApplication::processEvents();
    const auto headOnScreen = [this] {
        const QImage shown = form.screen()->grabWindow(form.winId()).toImage();
        return shown.pixelColor(QPoint(150, 110) * shown.devicePixelRatio());
    };

    form.Timer1Timer();
    EXPECT_EQ(headOnScreen(), QColor(255, 255, 255));
    QApplication::processEvents();
    EXPECT_EQ(headOnScreen(), QColor(128, 0, 0));
}
