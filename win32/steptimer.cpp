/*
 * Keeps one system timer in step with the window, the enabled flag and the interval: the setters
 * and activate store their value, then restart stops the old timer and starts another only if all
 * three allow it.
 */
#include "steptimer.h"

#include <algorithm>
#include <stdexcept>

StepTimer::~StepTimer()
{
    if (m_running)
        m_system.stop(m_window, TimerId);
}

void StepTimer::setInterval(std::uint32_t milliseconds)
{
    if (milliseconds == m_interval && !needsRestart())
        return;
    // Stored before restart, which may throw: the property then keeps the new value although no
    // timer runs.
    m_interval = milliseconds;
    restart();
}

void StepTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled && !needsRestart())
        return;
    m_enabled = enabled;
    restart();
}

void StepTimer::activate(HWND window)
{
    // Must come before m_window changes, since KillTimer needs the window the timer was set on.
    if (m_running)
        m_system.stop(m_window, TimerId);
    m_running = false;
    m_window = window;
    restart();
}

bool StepTimer::needsRestart() const
{
    return m_timerLost && m_window && m_enabled && m_interval > 0;
}

void StepTimer::restart()
{
    if (m_running)
        m_system.stop(m_window, TimerId);
    m_running = false;
    m_timerLost = false;
    if (!m_window || !m_enabled || m_interval == 0)
        return;
    // Windows takes at most USER_TIMER_MAXIMUM (24 days); past it the difference is moot.
    const UINT period = std::min<std::uint32_t>(m_interval, USER_TIMER_MAXIMUM);
    if (m_system.start(m_window, TimerId, period, nullptr) == 0) {
        m_timerLost = true;
        throw std::runtime_error("No timers available");
    }
    m_running = true;
}
