/*
 * Keeps the system timer running exactly while the window is active, the timer enabled and the
 * interval above 0. The two property setters skip a value already there, unless a lost timer is
 * due another try; other changes go through restart, which stops the timer before it starts it
 * anew.
 */
#include "steptimer.h"

#include <stdexcept>

StepTimer::StepTimer(SystemTimer &system)
    : m_system(system)
{
}

StepTimer::~StepTimer()
{
    if (m_running)
        m_system.stop();
}

void StepTimer::setInterval(std::uint32_t milliseconds)
{
    if (milliseconds == m_interval && !needsRestart())
        return;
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

void StepTimer::setActive(bool active)
{
    m_active = active;
    restart();
}

bool StepTimer::needsRestart() const
{
    return m_timerLost && m_active && m_enabled && m_interval > 0;
}

void StepTimer::restart()
{
    if (m_running)
        m_system.stop();
    // Cleared before the start, so that after a failed one the destructor has nothing to stop.
    m_running = false;
    m_timerLost = false;
    if (!m_active || !m_enabled || m_interval == 0)
        return;
    if (!m_system.start(m_interval)) {
        m_timerLost = true;
        throw std::runtime_error("No timers available");
    }
    m_running = true;
}
