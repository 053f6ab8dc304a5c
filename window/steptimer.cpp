#include "steptimer.h"

#include <QAbstractEventDispatcher>
#include <QTimerEvent>

#include <algorithm>
#include <climits>
#include <stdexcept>

StepTimer::StepTimer(QObject *parent)
    : QObject(parent)
{
}

StepTimer::~StepTimer()
{
    stopTimer();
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

int StepTimer::remainingTime() const
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread());
    return m_timerId != 0 && dispatcher ? dispatcher->remainingTime(m_timerId) : -1;
}

void StepTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timerId)
        emit tick();
    else
        QObject::timerEvent(event);
}

bool StepTimer::needsRestart() const
{
    return m_timerLost && m_active && m_enabled && m_interval > 0;
}

void StepTimer::restart()
{
    stopTimer();
    m_timerLost = false;
    // An interval of 0 would fire without pause in Qt; here it means no ticks.
    if (!m_active || !m_enabled || m_interval == 0)
        return;
    // The default coarse timer may fire up to 5 % off; a step must come on time.
    // Qt counts in int; past INT_MAX ms (24 days) the difference is moot.
    m_timerId = startTimer(int(std::min<std::uint32_t>(m_interval, INT_MAX)), Qt::PreciseTimer);
    // Qt answers 0 where it cannot register a timer, as in a thread without an event loop.
    if (m_timerId == 0) {
        m_timerLost = true;
        throw std::runtime_error("No timers available");
    }
}

void StepTimer::stopTimer()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
}
