#include "form1.h"
#include "tapplication.h"

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Throws from the middle of a key press on the form, as a failing timer write would.
class ThrowingFilter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12)
            throw std::runtime_error("No timers available");
        return false;
    }
};

TApplication &application()
{
    return *static_cast<TApplication *>(QCoreApplication::instance());
}

class FailurePathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Waits on the real step timer for the snake to take a step.
    bool snakeMovesOn()
    {
        const auto head = std::make_pair(form.game().SnakeX[0], form.game().SnakeY[0]);
        return QTest::qWaitFor(
            [&] { return std::make_pair(form.game().SnakeX[0], form.game().SnakeY[0]) != head; }, 2000);
    }

    TForm1 form;
};

} // namespace

TEST_F(FailurePathTest, ErrorFromAHandlerIsReportedAndTheGamePlaysOn)
{
    QStringList reported;
    application().setErrorReporter([&reported](const QString &message) { reported << message; });
    ThrowingFilter filter;
    form.installEventFilter(&filter);

    QTest::keyClick(&form, Qt::Key_F12);

    EXPECT_EQ(reported, QStringList{"No timers available"});
    EXPECT_TRUE(snakeMovesOn());
    QTest::keyClick(&form, Qt::Key_Right);
    EXPECT_EQ(form.game().Heading, HeadingRight);
    form.removeEventFilter(&filter);
    application().setErrorReporter({});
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
    const qreal ratio = shown.devicePixelRatio();
    EXPECT_EQ(shown.pixelColor(QPoint(form.game().SnakeX[1], form.game().SnakeY[1]) * ratio), Qt::black);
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
