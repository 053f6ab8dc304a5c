#include "fingerturns.h"

#include "keytable.h"

std::uint16_t FingerTurns::turn(std::uint16_t arrow)
{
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

void FingerTurns::restart()
{
    m_waiting = KeyOther;
    m_turnedThisStep = false;
}
