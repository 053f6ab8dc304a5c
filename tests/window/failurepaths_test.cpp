#include "form1.h"
#include "shownmessages.h"
#include "waitlimit.h"

#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class FailurePathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Off the window, the food can neither be eaten nor hide the snake.
        form.game().FoodX = -100;
        form.game().FoodY = -100;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, WaitLimitMs));
    }

    // Waits on the real step timer for the snake to take a step.
    bool snakeMovesOn()
    {
        const auto head = std::make_pair(form.game().SnakeX[0], form.game().SnakeY[0]);
        return QTest::qWaitFor(
            [&] { return std::make_pair(form.game().SnakeX[0], form.game().SnakeY[0]) != head; }, WaitLimitMs);
    }

    TForm1 form;
};

} // namespace

// A step timer that lives in a thread without an event loop can have no
// timer: the restart fails with "No timers available" as a lost system
// timer would, and the game takes up again once a timer can be had.
TEST_F(FailurePathTest, ErrorFromAHandlerIsReportedAndTheGamePlaysOn)
{
    const ShownMessages shown;
    QTest::keyClick(&form, Qt::Key_Left);
    form.Timer1Timer();
    ASSERT_FALSE(form.Timer1.isRunning());
    QThread elsewhere;
    form.systemTimer().moveToThread(&elsewhere);

    QTest::keyClick(&form, Qt::Key_Space);

    EXPECT_EQ(shown.texts(), QStringList{"No timers available"});
    EXPECT_FALSE(form.Timer1.isRunning());

    elsewhere.start();
    QMetaObject::invokeMethod(
        &form.systemTimer(), [this] { form.systemTimer().moveToThread(QCoreApplication::instance()->thread()); },
        Qt::BlockingQueuedConnection);
    elsewhere.quit();
    elsewhere.wait();
    QTest::keyClick(&form, Qt::Key_Space);

    EXPECT_EQ(shown.texts().size(), 1);
    EXPECT_TRUE(form.Timer1.isRunning());
    EXPECT_TRUE(snakeMovesOn());
}

// Minimised, the window keeps its size, so the walls stay where they were.
TEST_F(FailurePathTest, MinimisedGameGoesOnUnseen)
{
    form.showMinimized();
    QApplication::processEvents();

    EXPECT_EQ(form.size(), QSize(400, 400));
    EXPECT_TRUE(snakeMovesOn());
    EXPECT_TRUE(form.Timer1.isRunning());

    form.showNormal();
    QApplication::processEvents();
    const QImage shown = form.grab().toImage();
    const qreal pixelRatio = shown.devicePixelRatio();
    EXPECT_EQ(shown.pixelColor(QPoint(form.game().SnakeX[1], form.game().SnakeY[1]) * pixelRatio), Qt::black);
}

TEST_F(FailurePathTest, ShrunkToNothingAndBackTheGameCrashesAndRestarts)
{
    form.resize(1, 1);
    QApplication::processEvents();
    form.Timer1Timer();
    EXPECT_FALSE(form.Timer1.isRunning());

    // Space in a 1 x 1 window: the food formulas' ranges are below 0.
    QTest::keyClick(&form, Qt::Key_Space);
    EXPECT_TRUE(form.Timer1.isRunning());

    form.resize(4000, 4000);
    QApplication::processEvents();
    QTest::keyClick(&form, Qt::Key_Space);
    EXPECT_TRUE(snakeMovesOn());
    EXPECT_TRUE(form.Timer1.isRunning());
}
