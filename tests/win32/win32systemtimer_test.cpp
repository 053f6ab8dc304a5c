#include "steptimer.h"
#include "waitlimit.h"
#include "win32systemtimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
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

// Counts the system calls and passes them on, or refuses a timer on demand.
struct CountingCalls
{
    static inline int starts = 0;
    static inline int stops = 0;
    static inline UINT lastPeriod = 0;
    static inline bool refusing = false;
    // The finest resolution asked for and not yet given back.
    static inline int finePeriodsHeld = 0;

    static UINT_PTR WINAPI start(HWND window, UINT_PTR id, UINT period, TIMERPROC procedure)
    {
        ++starts;
        lastPeriod = period;
        return refusing ? 0 : ::SetTimer(window, id, period, procedure);
    }
    static BOOL WINAPI stop(HWND window, UINT_PTR id)
    {
        ++stops;
        return ::KillTimer(window, id);
    }
    static MMRESULT WINAPI beginPeriod(UINT period)
    {
        finePeriodsHeld += period == 1;
        return ::timeBeginPeriod(period);
    }
    static MMRESULT WINAPI endPeriod(UINT period)
    {
        finePeriodsHeld -= period == 1;
        return ::timeEndPeriod(period);
    }
    static Win32SystemTimer::Calls calls() { return {start, stop, beginPeriod, endPeriod}; }
    static void reset()
    {
        starts = stops = finePeriodsHeld = 0;
        refusing = false;
    }
};

class Win32SystemTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CountingCalls::reset();
        system.setWindow(window.handle);
    }

    // Takes the messages waiting for the window; whether a tick is among them.
    bool tickArrivesWithin(std::chrono::milliseconds deadline)
    {
        const auto end = std::chrono::steady_clock::now() + deadline;
        do {
            MSG message{};
            while (PeekMessageW(&message, window.handle, WM_TIMER, WM_TIMER, PM_REMOVE)) {
                if (system.isTick(message.wParam))
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

    MessageWindow window;
    Win32SystemTimer system{CountingCalls::calls()};
};

} // namespace

TEST_F(Win32SystemTimerTest, TicksThroughTheWindowWhileStarted)
{
    ASSERT_TRUE(system.start(20));
    EXPECT_EQ(CountingCalls::lastPeriod, 20u);
    EXPECT_TRUE(tickArrivesWithin(WaitLimit));
}

// Stopped while a tick waits in the queue, the timer takes that tick back.
TEST_F(Win32SystemTimerTest, StoppedTimerLeavesNoTickWaiting)
{
    ASSERT_TRUE(system.start(10));
    const auto deadline = std::chrono::steady_clock::now() + WaitLimit;
    MSG waiting{};
    while (!PeekMessageW(&waiting, window.handle, WM_TIMER, WM_TIMER, PM_NOREMOVE)
           && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(system.isTick(waiting.wParam)) << "no tick came to take back";
    system.stop();

    MSG message{};
    EXPECT_FALSE(PeekMessageW(&message, window.handle, WM_TIMER, WM_TIMER, PM_REMOVE)
                 && system.isTick(message.wParam));
}

// The speed-ups of 5 ms are real only at the finest resolution, which the
// process holds while the step timer runs, and gives back when it stops,
// so that a crashed game costs the machine nothing.
TEST_F(Win32SystemTimerTest, HoldsTheFinestResolutionOnlyWhileRunning)
{
    StepTimer timer(system);
    timer.setActive(true);
    EXPECT_EQ(CountingCalls::finePeriodsHeld, 1);
    timer.setInterval(295);
    timer.setInterval(290);
    EXPECT_EQ(CountingCalls::finePeriodsHeld, 1);

    timer.setEnabled(false);
    EXPECT_EQ(CountingCalls::finePeriodsHeld, 0);
    timer.setEnabled(false);
    EXPECT_EQ(CountingCalls::finePeriodsHeld, 0);

    CountingCalls::refusing = true;
    EXPECT_THROW(timer.setEnabled(true), std::runtime_error);
    EXPECT_EQ(CountingCalls::finePeriodsHeld, 0);

    CountingCalls::refusing = false;
    timer.setEnabled(true);
    EXPECT_EQ(CountingCalls::finePeriodsHeld, 1);
    timer.setActive(false);
    EXPECT_EQ(CountingCalls::finePeriodsHeld, 0);
}

// Windows refuses a timer on a window that is gone; that is the failure
// the game's error text names.
TEST(Win32SystemTimerFailure, NoSystemTimerSaysNoTimersAvailable)
{
    for (const bool windowGone : {true, false}) {
        SCOPED_TRACE(windowGone ? "the window is gone" : "there is no window");
        Win32SystemTimer system;
        if (windowGone)
            system.setWindow(MessageWindow().handle);
        StepTimer timer(system);
        try {
            timer.setActive(true);
            FAIL() << "a timer without a window started";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "No timers available");
        }
        EXPECT_FALSE(timer.isRunning());
        EXPECT_FALSE(system.isTick(Win32SystemTimer::TimerId));
    }
}
