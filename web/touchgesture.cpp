#include "touchgesture.h"

#include "keytable.h"

#include <cmath>

void TouchGesture::start(double x, double y, double milliseconds)
{
    m_down = true;
    m_turned = false;
    m_startX = m_fromX = x;
    m_startY = m_fromY = y;
    m_startTime = milliseconds;
}

std::uint16_t TouchGesture::move(double x, double y)
{
    const double dx = x - m_fromX, dy = y - m_fromY;
    if (!m_down || std::hypot(dx, dy) < SwipeDistance)
        return KeyOther;
    m_turned = true;
    m_fromX = x;
    m_fromY = y;
    // Screen y grows downward, as the game's does.
    if (std::abs(dx) >= std::abs(dy))
        return dx > 0 ? KeyRight : KeyLeft;
    return dy > 0 ? KeyDown : KeyUp;
}

std::uint16_t TouchGesture::end(double x, double y, double milliseconds)
{
    if (!m_down)
        return KeyOther;
    const std::uint16_t swiped = move(x, y);
    m_down = false;
    if (swiped != KeyOther || m_turned)
        return swiped;
    const bool tap = milliseconds - m_startTime <= TapMilliseconds
                     && std::hypot(x - m_startX, y - m_startY) <= TapDistance;
    return tap ? KeySpace : KeyOther;
}
