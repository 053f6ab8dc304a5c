#include "qtsystemtimer.h"
#include "steptimer.h"
#include "waitlimit.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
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

    ASSERT_TRUE(timer.start(10));
    EXPECT_TRUE(QTest::qWaitFor([this] { return ticks >= 3; }, WaitLimitMs));

    timer.stop();
    EXPECT_EQ(ticksWithin(100), 0);
}

// A start while running starts the period over: the next tick comes one
// whole period after it, not when the earlier start had it due, which is
// past already, whether the new period is longer or shorter.
TEST_F(QtSystemTimerTest, StartingAgainStartsThePeriodOver)
{
    for (const int period : {300, 150}) {
        SCOPED_TRACE(period);
        ASSERT_TRUE(timer.start(200));
        letTimePass(250);

        QElapsedTimer since;
        qint64 firstTickAt = -1;
        QObject listener;
        QObject::connect(&timer, &QtSystemTimer::tick, &listener, [&] {
            if (firstTickAt < 0)
                firstTickAt = since.elapsed();
        });
        since.start();
        ASSERT_TRUE(timer.start(std::uint32_t(period)));

        ASSERT_TRUE(QTest::qWaitFor([&] { return firstTickAt >= 0; }, WaitLimitMs));
        // Whole milliseconds, rounded down.
        EXPECT_GE(firstTickAt, period - 1);
    }
}

// A thread Qt did not start has no event loop, so no timer can be had
// there: Timer1 on it reports "No timers available" on every try, and does
// not claim to run.
// The system timer is then handed to the main thread, whose event loop
// would bring any tick it had.
TEST(QtSystemTimerWithoutEventLoop, StepTimerReportsNoTimersAvailableOnEveryTry)
{
    std::vector<std::string> errors;
    std::unique_ptr<QtSystemTimer> system;
    std::unique_ptr<StepTimer> timer;
    QThread *const mainThread = QThread::currentThread();
    std::thread([&] {
        system = std::make_unique<QtSystemTimer>();
        timer = std::make_unique<StepTimer>(*system);
        // Not active yet, so no timer is asked for: ticks soon, if any came.
        timer->setInterval(20);
        const auto attempt = [&](const std::function<void()> &write) {
            try {
                write();
            } catch (const std::runtime_error &e) {
                errors.push_back(e.what());
            }
        };
        attempt([&] { timer->setActive(true); });
        attempt([&] { timer->setEnabled(true); });
        attempt([&] { timer->setInterval(timer->Interval()); });
        system->moveToThread(mainThread);
    }).join();
    int ticks = 0;
    QObject::connect(system.get(), &QtSystemTimer::tick, [&ticks] { ++ticks; });

    EXPECT_EQ(errors, std::vector<std::string>(3, "No timers available"));
    EXPECT_FALSE(timer->isRunning());
    QTest::qWait(200);
    EXPECT_EQ(ticks, 0);
    timer.reset();
}

// A timer refused by Qt is no timer: switched off afterwards, the step timer
// must not try to stop what it never had, which Qt would warn about.
TEST(QtSystemTimerWithoutEventLoop, SwitchedOffAfterAFailedWriteStopsNothing)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { warnings << message; });
    QThread notStartedYet;
    {
        QtSystemTimer system;
        system.moveToThread(&notStartedYet);
        StepTimer timer(system);
        timer.setInterval(20);
        EXPECT_THROW(timer.setActive(true), std::runtime_error);

        timer.setEnabled(false);

        EXPECT_FALSE(timer.Enabled());
        EXPECT_FALSE(timer.isRunning());
        // Its thread's event loop, once it runs, brings no tick.
        std::atomic<int> ticks = 0;
        QObject::connect(&system, &QtSystemTimer::tick, [&ticks] { ++ticks; });
        notStartedYet.start();
        letTimePass(200);
        EXPECT_EQ(ticks, 0);
        notStartedYet.quit();
        notStartedYet.wait();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.filter(QStringLiteral("stopped")).isEmpty()) << warnings.join('\n').toStdString();
}
