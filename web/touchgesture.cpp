/*
 * Turns one finger's touch events into key codes, at most one per event. A touch that starts alone
 * is followed by its identifier; moves are measured from the last turn, and lifting the finger
 * decides between a last swipe, a tap and nothing.
 */
#include "touchgesture.h"

#include "keytable.h"

#include <cmath>

std::uint16_t TouchGesture::follow(const TouchEvent &event)
{
    std::uint16_t key = KeyOther;
    for (const TouchEvent::Finger &finger : event.fingers) {
        if (!finger.changed)
            continue;
        // A second finger drops the first, and whichever stays down is ignored until a new touch
        // starts alone.
        if (event.phase == TouchEvent::Phase::Start) {
            if (m_finger == NoFinger && event.fingers.size() == 1)
                start(finger, event.milliseconds);
            else
                m_finger = NoFinger;
        } else if (finger.identifier == m_finger) {
            switch (event.phase) {
            case TouchEvent::Phase::Move:
                key = move(finger.x, finger.y);
                break;
            case TouchEvent::Phase::End:
                key = end(finger.x, finger.y, event.milliseconds);
                break;
            default:
                m_finger = NoFinger;
                break;
            }
        }
    }
    return key;
}

void TouchGesture::start(const TouchEvent::Finger &finger, double milliseconds)
{
    m_finger = finger.identifier;
    m_turned = false;
    m_startX = m_fromX = finger.x;
    m_startY = m_fromY = finger.y;
    m_startTime = milliseconds;
}

// A turn restarts the measuring here, so going 30 right and then 30 down gives both arrows. An
// exact diagonal counts as horizontal.
std::uint16_t TouchGesture::move(double x, double y)
{
    const double dx = x - m_fromX, dy = y - m_fromY;
    if (std::hypot(dx, dy) < SwipeDistance)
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
    // The lifting point may complete a swipe that no move event reported.
    const std::uint16_t swiped = move(x, y);
    m_finger = NoFinger;
    // After a turn, a finger back near its start is still no tap.
    if (swiped != KeyOther || m_turned)
        return swiped;
    const bool tap = milliseconds - m_startTime <= TapMilliseconds
                     && std::hypot(x - m_startX, y - m_startY) <= TapDistance;
    return tap ? KeySpace : KeyOther;
}
