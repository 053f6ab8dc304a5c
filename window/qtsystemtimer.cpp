#include "qtsystemtimer.h"

#include <QTimerEvent>

#include <algorithm>
#include <climits>

QtSystemTimer::QtSystemTimer(QObject *parent)
    : QObject(parent)
{
}

QtSystemTimer::~QtSystemTimer()
{
    stop();
}

bool QtSystemTimer::start(std::uint32_t milliseconds)
{
    stop();
    // The default coarse timer may fire up to 5 % off; a step must come on time.
    // Qt counts in int; past INT_MAX ms (24 days) the difference is moot.
    m_timerId = startTimer(int(std::min<std::uint32_t>(milliseconds, INT_MAX)), Qt::PreciseTimer);
    // Qt answers 0 where it cannot register a timer, as in a thread without an event loop.
    return m_timerId != 0;
}

void QtSystemTimer::stop()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
}

void QtSystemTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timerId)
        emit tick();
    else
        QObject::timerEvent(event);
}
