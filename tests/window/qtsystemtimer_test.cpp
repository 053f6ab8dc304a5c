#include "steptimer.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include <thread>

namespace {

// Lets time pass without running the event loop, so no tick can arrive.
void letTimePass(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!clock.hasExpired(milliseconds))
        std::this_thread::yield();
}

class StepTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&timer, &StepTimer::tick, [this] { ++ticks; });
    }

    // Runs the event loop for a while and reports the ticks it brought.
    int ticksWithin(int milliseconds)
    {
        ticks = 0;
        QTest::qWait(milliseconds);
        return ticks;
    }

    StepTimer timer;
    int ticks = 0;
};

} // namespace

TEST_F(StepTimerTest, WaitsForActivationThenTicks)
{
    timer.setInterval(10);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(ticksWithin(60), 0);

    timer.activate();

    EXPECT_TRUE(timer.isRunning());
    EXPECT_TRUE(QTest::qWaitFor([this] { return ticks >= 3; }, 5000));
}

// The same value keeps the running period; a new one starts it over.
TEST_F(StepTimerTest, OnlyANewIntervalRestartsThePeriod)
{
    timer.setInterval(1000);
    timer.activate();
    letTimePass(100);
    ASSERT_LE(timer.remainingTime(), 900);

    timer.setInterval(1000);
    EXPECT_LE(timer.remainingTime(), 900);

    timer.setInterval(2000);
    EXPECT_GT(timer.remainingTime(), 1900);
}

TEST_F(StepTimerTest, OnlyANewEnabledRestartsThePeriod)
{
    timer.setInterval(1000);
    timer.activate();
    letTimePass(100);

    timer.setEnabled(true);
    EXPECT_LE(timer.remainingTime(), 900);

    timer.setEnabled(false);
    EXPECT_FALSE(timer.isRunning());
    timer.setEnabled(true);
    EXPECT_GT(timer.remainingTime(), 900);
}

TEST_F(StepTimerTest, NoTicksWhileDisabledOrAtZero)
{
    timer.setInterval(5);
    timer.activate();
    ASSERT_GT(ticksWithin(100), 0);

    timer.setEnabled(false);
    EXPECT_EQ(ticksWithin(100), 0);

    timer.setEnabled(true);
    timer.setInterval(0);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(ticksWithin(100), 0);

    timer.setInterval(5);
    EXPECT_GT(ticksWithin(100), 0);
}

TEST_F(StepTimerTest, KeepsTheValuesWrittenEvenWhileStopped)
{
    timer.setEnabled(false);
    timer.setInterval(295);
    timer.activate();

    EXPECT_EQ(timer.Interval(), 295u);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_FALSE(timer.isRunning());
}

// A thread Qt did not start has no event loop, so no timer can be had there.
// After such a failure a write of the same value tries again instead of
// doing nothing, so the game is not left with a timer that never ticks.
TEST(StepTimerWithoutEventLoop, ReportsNoTimersAvailableOnEveryTry)
{
    std::vector<std::string> errors;
    bool running = true;
    std::thread([&] {
        StepTimer timer;
        const auto attempt = [&](const std::function<void()> &write) {
            try {
                write();
            } catch (const std::runtime_error &e) {
                errors.push_back(e.what());
            }
        };
        attempt([&] { timer.activate(); });
        attempt([&] { timer.setEnabled(true); });
        attempt([&] { timer.setInterval(timer.Interval()); });
        running = timer.isRunning();
    }).join();

    EXPECT_EQ(errors, std::vector<std::string>(3, "No timers available"));
    EXPECT_FALSE(running);
}

// A timer refused by Qt is no timer: switched off afterwards, the step timer
// must neither claim to run nor try to stop what it never had.
TEST(StepTimerWithoutEventLoop, SwitchedOffAfterAFailedWriteIsNotRunning)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { warnings << message; });
    QThread neverStarted;
    {
        StepTimer timer;
        timer.moveToThread(&neverStarted);
        timer.setInterval(300);
        EXPECT_THROW(timer.activate(), std::runtime_error);

        timer.setEnabled(false);

        EXPECT_FALSE(timer.Enabled());
        EXPECT_FALSE(timer.isRunning());
        EXPECT_EQ(timer.remainingTime(), -1);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.filter(QStringLiteral("stopped")).isEmpty()) << warnings.join('\n').toStdString();
}
