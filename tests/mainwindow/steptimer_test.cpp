#include "steptimer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// A system timer that counts what it is asked, and refuses on demand.
class CountingTimer : public SystemTimer
{
public:
    bool start(std::uint32_t milliseconds) override
    {
        ++starts;
        period = milliseconds;
        running = !refusing;
        return running;
    }
    void stop() override
    {
        ++stops;
        // A stop of a timer that never ran is a fault on some platforms: Qt warns.
        stopsOfNothing += !running;
        running = false;
    }

    int starts = 0;
    int stops = 0;
    int stopsOfNothing = 0;
    std::uint32_t period = 0;
    bool running = false;
    bool refusing = false;
};

// Timer1 as the main window makes it: its stored Interval of 300 read, then
// let run.
class StepTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        timer.setInterval(300);
        timer.setActive(true);
    }

    CountingTimer system;
    StepTimer timer{system};
};

} // namespace

TEST(StepTimerActivation, StartsOnlyOnceActiveAndStopsForGood)
{
    CountingTimer system;
    {
        StepTimer timer(system);
        timer.setInterval(300);
        timer.setInterval(295);
        EXPECT_EQ(system.starts, 0) << "before the window has read its settings";
        EXPECT_FALSE(timer.isRunning());

        timer.setActive(true);
        EXPECT_EQ(system.starts, 1);
        EXPECT_EQ(system.period, 295u);
        EXPECT_TRUE(timer.isRunning());

        timer.setActive(false);
        EXPECT_FALSE(system.running);
        timer.setInterval(40);
        timer.setEnabled(false);
        timer.setEnabled(true);
        EXPECT_EQ(system.starts, 1) << "the window is gone";
        timer.setActive(true);
    }
    EXPECT_FALSE(system.running) << "the timer goes with the window";
    EXPECT_EQ(system.stopsOfNothing, 0);
}

// Each row's counts are since the row before. A write of the value there
// does nothing; a new value stops the system timer and starts it anew, so
// the period starts over.
TEST_F(StepTimerTest, SameValueDoesNothingAndANewOneRestartsThePeriod)
{
    struct Row
    {
        const char *write;
        std::uint32_t interval;
        bool enabled;
        int starts, stops;
    };
    const Row rows[] = {
        {"same interval", 300, true, 0, 0},
        {"new interval", 295, true, 1, 1},
        {"disabled", 295, false, 0, 1},
        {"disabled again", 295, false, 0, 0},
        {"new interval while disabled", 290, false, 0, 0},
        {"enabled", 290, true, 1, 0},
        {"enabled again", 290, true, 0, 0},
        {"interval 0: no ticks at all", 0, true, 0, 1},
        {"interval back", 40, true, 1, 0},
        {"the floor's 35, then 40", 35, true, 1, 1},
        {"back to 40 at the floor", 40, true, 1, 1},
        {"longest interval", UINT32_MAX, true, 1, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.write);
        system.starts = system.stops = 0;
        timer.setInterval(row.interval);
        timer.setEnabled(row.enabled);
        EXPECT_EQ(system.starts, row.starts);
        EXPECT_EQ(system.stops, row.stops);
        EXPECT_EQ(timer.Interval(), row.interval);
        EXPECT_EQ(timer.Enabled(), row.enabled);
        EXPECT_EQ(timer.isRunning(), row.enabled && row.interval > 0);
        EXPECT_EQ(system.running, timer.isRunning());
        if (timer.isRunning()) {
            EXPECT_EQ(system.period, row.interval);
        }
    }
    EXPECT_EQ(system.stopsOfNothing, 0);
}

TEST_F(StepTimerTest, NoSystemTimerSaysNoTimersAvailable)
{
    system.refusing = true;
    try {
        timer.setInterval(295);
        FAIL() << "a refused timer went unreported";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "No timers available");
    }
    EXPECT_FALSE(timer.isRunning());
    // The value is written even so: the next tick would come at it.
    EXPECT_EQ(timer.Interval(), 295u);
}

// After a lost timer the next write tries again, even with the value it
// already has, so a restart brings the game back; switched off, it does
// not try, and never stops what it did not have.
TEST_F(StepTimerTest, WriteAfterALostTimerTriesAgain)
{
    system.refusing = true;
    EXPECT_THROW(timer.setInterval(295), std::runtime_error);
    EXPECT_THROW(timer.setEnabled(true), std::runtime_error);
    EXPECT_THROW(timer.setInterval(295), std::runtime_error);
    EXPECT_EQ(system.starts, 4);

    system.refusing = false;
    system.starts = 0;
    timer.setEnabled(true);
    EXPECT_EQ(system.starts, 1);
    EXPECT_TRUE(timer.isRunning());
    EXPECT_EQ(system.period, 295u);

    system.refusing = true;
    EXPECT_THROW(timer.setInterval(290), std::runtime_error);
    system.starts = 0;
    timer.setEnabled(false);
    EXPECT_EQ(system.starts, 0);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(system.stopsOfNothing, 0);
}
