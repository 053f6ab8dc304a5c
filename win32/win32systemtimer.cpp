#include "win32systemtimer.h"

#include <algorithm>

namespace {

// The finest resolution every Windows offers.
constexpr UINT FinestResolution = 1;

} // namespace

Win32SystemTimer::~Win32SystemTimer()
{
    stop();
}

bool Win32SystemTimer::start(std::uint32_t milliseconds)
{
    stop();
    if (!m_window)
        return false;
    // Windows takes at most USER_TIMER_MAXIMUM (24 days); past it the difference is moot.
    const UINT period = std::min<std::uint32_t>(milliseconds, USER_TIMER_MAXIMUM);
    if (m_calls.start(m_window, TimerId, period, nullptr) == 0)
        return false;
    m_running = true;
    m_fineResolution = m_calls.beginPeriod(FinestResolution) == TIMERR_NOERROR;
    return true;
}

void Win32SystemTimer::stop()
{
    if (!m_running)
        return;
    m_calls.stop(m_window, TimerId);
    m_running = false;
    if (m_fineResolution)
        m_calls.endPeriod(FinestResolution);
    m_fineResolution = false;
}
