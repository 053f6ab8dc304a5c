#pragma once

#include <windows.h>

#include <cstdint>

// The step timer on the window's system timer: ticks arrive as WM_TIMER
// through the message loop. Writing the value a property already has does
// nothing; a new value starts the period over, so the next tick comes one
// full Interval after the write.
class StepTimer
{
public:
    // The system calls, replaceable so that a lost timer can be shown.
    struct SystemTimer
    {
        UINT_PTR(WINAPI *start)(HWND, UINT_PTR, UINT, TIMERPROC) = ::SetTimer;
        BOOL(WINAPI *stop)(HWND, UINT_PTR) = ::KillTimer;
    };

    static constexpr UINT_PTR TimerId = 1;

    StepTimer() = default;
    explicit StepTimer(SystemTimer system) : m_system(system) {}
    ~StepTimer();
    StepTimer(const StepTimer &) = delete;
    StepTimer &operator=(const StepTimer &) = delete;

    std::uint32_t Interval() const { return m_interval; }
    bool Enabled() const { return m_enabled; }
    // Throw std::runtime_error("No timers available") when no timer can be had.
    void setInterval(std::uint32_t milliseconds);
    void setEnabled(bool enabled);

    // Held back until the window exists and its settings are read, then
    // started; no window stops it for good.
    void activate(HWND window);
    bool isRunning() const { return m_running; }
    // Whether a WM_TIMER is a tick of this timer that may run a step.
    bool isTick(UINT_PTR id) const { return id == TimerId && m_running; }
    void useSystemTimer(SystemTimer system) { m_system = system; }

private:
    void restart();
    bool needsRestart() const;

    SystemTimer m_system;
    HWND m_window = nullptr;
    std::uint32_t m_interval = 1000;
    bool m_enabled = true;
    bool m_running = false;
    // Set when no timer could be had: the next write tries again, even with
    // the value already there, so a restart can bring the game back.
    bool m_timerLost = false;
};
