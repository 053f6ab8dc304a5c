#include "fingerturns.h"

#include "keytable.h"

std::uint16_t FingerTurns::turn(std::uint16_t arrow)
{
    // A finger that goes on the same way turns again at every swipe's
    // distance: that changes nothing, and must not hold up its next turn.
    if (arrow == m_last)
        return KeyOther;
    m_last = arrow;
    if (m_turnedThisStep) {
        m_waiting = arrow;
        return KeyOther;
    }
    m_turnedThisStep = true;
    return arrow;
}

std::uint16_t FingerTurns::stepped()
{
    const std::uint16_t due = m_waiting;
    m_waiting = KeyOther;
    // The turn that waited is the one for the coming step.
    m_turnedThisStep = due != KeyOther;
    return due;
}

void FingerTurns::drop()
{
    m_waiting = KeyOther;
    m_last = KeyOther;
}

void FingerTurns::restart()
{
    drop();
    m_turnedThisStep = false;
}
