#include "steptimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// A window that only receives messages, for the timer to be bound to.
struct MessageWindow
{
    MessageWindow()
        : handle(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
    {
    }
    ~MessageWindow() { DestroyWindow(handle); }
    HWND handle;
};

// Counts the system calls and passes them on, or fails them on demand.
struct CountingTimer
{
    static inline int starts = 0;
    static inline int stops = 0;
    static inline UINT lastPeriod = 0;
    static inline bool failing = false;

    static UINT_PTR WINAPI start(HWND window, UINT_PTR id, UINT period, TIMERPROC procedure)
    {
        ++starts;
        lastPeriod = period;
        return failing ? 0 : ::SetTimer(window, id, period, procedure);
    }
    static BOOL WINAPI stop(HWND window, UINT_PTR id)
    {
        ++stops;
        return ::KillTimer(window, id);
    }
    static StepTimer::SystemTimer calls() { return {start, stop}; }
};

class StepTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CountingTimer::starts = CountingTimer::stops = 0;
        CountingTimer::failing = false;
        timer.setInterval(300);
        timer.activate(window.handle);
    }

    // Takes the messages waiting for the window; whether a tick is among them.
    bool tickArrivesWithin(std::chrono::milliseconds deadline)
    {
        const auto end = std::chrono::steady_clock::now() + deadline;
        do {
            MSG message{};
            while (PeekMessageW(&message, window.handle, WM_TIMER, WM_TIMER, PM_REMOVE)) {
                if (timer.isTick(message.wParam))
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

    MessageWindow window;
    StepTimer timer{CountingTimer::calls()};
};

} // namespace

TEST_F(StepTimerTest, RunsOnceActivatedAndTicksThroughTheWindow)
{
    EXPECT_TRUE(timer.isRunning());
    EXPECT_EQ(CountingTimer::lastPeriod, 300u);
    timer.setInterval(20);
    EXPECT_TRUE(tickArrivesWithin(std::chrono::seconds(10)));
}

TEST_F(StepTimerTest, SameValueDoesNothingAndANewOneRestartsThePeriod)
{
    struct Row
    {
        const char *write;
        std::uint32_t interval;
        bool enabled;
        int starts, stops;
    };
    // Each row's counts are since the row before.
    const Row rows[] = {
        {"same interval", 300, true, 0, 0},
        {"new interval", 295, true, 1, 1},
        {"disabled", 295, false, 0, 1},
        {"disabled again", 295, false, 0, 0},
        {"new interval while disabled", 290, false, 0, 0},
        {"enabled", 290, true, 1, 0},
        {"interval 0", 0, true, 0, 1},
        {"interval back", 40, true, 1, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.write);
        CountingTimer::starts = CountingTimer::stops = 0;
        timer.setInterval(row.interval);
        timer.setEnabled(row.enabled);
        EXPECT_EQ(CountingTimer::starts, row.starts);
        EXPECT_EQ(CountingTimer::stops, row.stops);
        EXPECT_EQ(timer.isRunning(), row.enabled && row.interval > 0);
    }
}

TEST_F(StepTimerTest, StoppedTimerLeavesNoTickWaiting)
{
    timer.setInterval(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    timer.setEnabled(false);

    MSG message{};
    EXPECT_FALSE(PeekMessageW(&message, window.handle, WM_TIMER, WM_TIMER, PM_REMOVE)
                 && timer.isTick(message.wParam));
}

// Windows refuses a timer on a window that is gone; that is the failure
// the game's error text names.
TEST(StepTimerFailure, NoSystemTimerSaysNoTimersAvailable)
{
    HWND gone = MessageWindow().handle;
    StepTimer timer;
    try {
        timer.activate(gone);
        FAIL() << "a timer on a destroyed window started";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "No timers available");
    }
    EXPECT_FALSE(timer.isRunning());
}

// After a lost timer the next write tries again, even with the value it
// already has, so a restart brings the game back.
TEST_F(StepTimerTest, WriteAfterALostTimerTriesAgain)
{
    CountingTimer::failing = true;
    EXPECT_THROW(timer.setInterval(295), std::runtime_error);
    EXPECT_FALSE(timer.isRunning());

    CountingTimer::failing = false;
    CountingTimer::starts = 0;
    timer.setEnabled(true);
    EXPECT_EQ(CountingTimer::starts, 1);
    EXPECT_TRUE(timer.isRunning());
    EXPECT_EQ(timer.Interval(), 295u);
}
