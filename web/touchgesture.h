#pragma once

#include "touchevent.h"

#include <cstdint>

// A finger's way over the page as the key table's keys: a swipe is the
// arrow of its main direction, given as soon as the finger has gone
// SwipeDistance from where it touched or last turned, so the snake turns
// while the finger is still down and an L-shaped swipe turns twice. A tap,
// short in time and in way and without a turn, is space. One finger makes
// a gesture; a second one down, as for a pinch, ends it as none.
// Distances in CSS pixels, which are about the same size on any screen,
// times in milliseconds.
class TouchGesture
{
public:
    static constexpr double SwipeDistance = 30;
    static constexpr double TapDistance = 10;
    static constexpr double TapMilliseconds = 300;

    // Answers the key the finger's way makes with this event, or KeyOther.
    std::uint16_t follow(const TouchEvent &event);

private:
    void start(const TouchEvent::Finger &finger, double milliseconds);
    std::uint16_t move(double x, double y);
    std::uint16_t end(double x, double y, double milliseconds);

    // The one finger followed, by the browser's identifier; none while no
    // finger or more than one is down.
    static constexpr long NoFinger = -1;
    long m_finger = NoFinger;
    bool m_turned = false;
    double m_startX = 0, m_startY = 0, m_startTime = 0;
    // Where the finger touched, or where it last turned the snake.
    double m_fromX = 0, m_fromY = 0;
};
