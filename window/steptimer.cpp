#include "steptimer.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

StepTimer::StepTimer(QObject *parent)
    : QObject(parent)
{
    // The default coarse timer may fire up to 5 % off; a step must come on time.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &StepTimer::tick);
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

void StepTimer::activate()
{
    m_active = true;
    restart();
}

bool StepTimer::needsRestart() const
{
    return m_timerLost && m_active && m_enabled && m_interval > 0;
}

void StepTimer::restart()
{
    if (!m_timerLost)
        m_timer.stop();
    m_timerLost = false;
    // An interval of 0 would fire without pause in Qt; here it means no ticks.
    if (!m_active || !m_enabled || m_interval == 0)
        return;
    // QTimer counts in int; past INT_MAX ms (24 days) the difference is moot.
    m_timer.start(int(std::min<std::uint32_t>(m_interval, INT_MAX)));
    // Qt reports a timer it could not register as id 0, and keeps calling it active.
    if (m_timer.timerId() <= 0) {
        m_timerLost = true;
        throw std::runtime_error("No timers available");
    }
}
