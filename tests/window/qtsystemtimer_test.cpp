#include "qtsystemtimer.h"
#include "steptimer.h"
#include "waitlimit.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Lets time pass without running the event loop, so no tick can arrive.
void letTimePass(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!clock.hasExpired(milliseconds))
        std::this_thread::yield();
}

class QtSystemTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&timer, &QtSystemTimer::tick, [this] { ++ticks; });
    }

    // Runs the event loop for a while and reports the ticks it brought.
    int ticksWithin(int milliseconds)
    {
        ticks = 0;
        QTest::qWait(milliseconds);
        return ticks;
    }

    QtSystemTimer timer;
    int ticks = 0;
};

} // namespace

TEST_F(QtSystemTimerTest, TicksThroughTheEventLoopOnlyWhileStarted)
{
    EXPECT_EQ(ticksWithin(60), 0);
    EXPECT_EQ(timer.remainingTime(), -1);

    ASSERT_TRUE(timer.start(10));
    EXPECT_TRUE(QTest::qWaitFor([this] { return ticks >= 3; }, WaitLimitMs));

    timer.stop();
    EXPECT_EQ(timer.remainingTime(), -1);
    EXPECT_EQ(ticksWithin(100), 0);
}

// A start while running starts the period over: the next tick comes one
// whole period after it, less only the time the test itself was held up.
TEST_F(QtSystemTimerTest, StartingAgainStartsThePeriodOver)
{
    ASSERT_TRUE(timer.start(1000));
    letTimePass(100);
    ASSERT_LE(timer.remainingTime(), 900);

    for (const int period : {2000, 1000}) {
        SCOPED_TRACE(period);
        QElapsedTimer since;
        since.start();
        ASSERT_TRUE(timer.start(std::uint32_t(period)));
        // Whole milliseconds, rounded either way.
        EXPECT_GE(timer.remainingTime(), period - since.elapsed() - 1);
    }
}

// A thread Qt did not start has no event loop, so no timer can be had
// there: Timer1 on it reports "No timers available" on every try, and does
// not claim to run.
TEST(QtSystemTimerWithoutEventLoop, StepTimerReportsNoTimersAvailableOnEveryTry)
{
    std::vector<std::string> errors;
    bool running = true;
    std::thread([&] {
        QtSystemTimer system;
        StepTimer timer(system);
        const auto attempt = [&](const std::function<void()> &write) {
            try {
                write();
            } catch (const std::runtime_error &e) {
                errors.push_back(e.what());
            }
        };
        attempt([&] { timer.setActive(true); });
        attempt([&] { timer.setEnabled(true); });
        attempt([&] { timer.setInterval(timer.Interval()); });
        running = timer.isRunning() || system.remainingTime() != -1;
    }).join();

    EXPECT_EQ(errors, std::vector<std::string>(3, "No timers available"));
    EXPECT_FALSE(running);
}

// A timer refused by Qt is no timer: switched off afterwards, the step timer
// must not try to stop what it never had, which Qt would warn about.
TEST(QtSystemTimerWithoutEventLoop, SwitchedOffAfterAFailedWriteStopsNothing)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { warnings << message; });
    QThread neverStarted;
    {
        QtSystemTimer system;
        system.moveToThread(&neverStarted);
        StepTimer timer(system);
        timer.setInterval(300);
        EXPECT_THROW(timer.setActive(true), std::runtime_error);

        timer.setEnabled(false);

        EXPECT_FALSE(timer.Enabled());
        EXPECT_FALSE(timer.isRunning());
        EXPECT_EQ(system.remainingTime(), -1);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.filter(QStringLiteral("stopped")).isEmpty()) << warnings.join('\n').toStdString();
}
