#pragma once

#include "steptimer.h"

#include <windows.h>

#include <mmsystem.h>

// The step timer's system timer on Win32: a timer of the main window, whose
// ticks arrive as WM_TIMER through the message loop. While it runs, the
// process asks for the system's finest timer resolution: at the default
// 15.6 ms a period is rounded up to whole system ticks, so the game's 5 ms
// speed-ups would show only every third food or so.
class Win32SystemTimer : public SystemTimer
{
public:
    // The system calls, replaceable so that a refused timer can be shown.
    struct Calls
    {
        UINT_PTR(WINAPI *start)(HWND, UINT_PTR, UINT, TIMERPROC) = ::SetTimer;
        BOOL(WINAPI *stop)(HWND, UINT_PTR) = ::KillTimer;
        MMRESULT(WINAPI *beginPeriod)(UINT) = ::timeBeginPeriod;
        MMRESULT(WINAPI *endPeriod)(UINT) = ::timeEndPeriod;
    };

    static constexpr UINT_PTR TimerId = 1;

    Win32SystemTimer() = default;
    explicit Win32SystemTimer(Calls calls) : m_calls(calls) {}
    ~Win32SystemTimer() override;
    Win32SystemTimer(const Win32SystemTimer &) = delete;
    Win32SystemTimer &operator=(const Win32SystemTimer &) = delete;

    // The window the ticks go to; without one no timer can be had.
    void setWindow(HWND window) { m_window = window; }
    void useCalls(Calls calls) { m_calls = calls; }

    bool start(std::uint32_t milliseconds) override;
    void stop() override;
    // Whether a WM_TIMER is a tick of this timer.
    bool isTick(UINT_PTR id) const { return id == TimerId && m_running; }

private:
    Calls m_calls;
    HWND m_window = nullptr;
    bool m_running = false;
    bool m_fineResolution = false;
};
