#pragma once

#include <cstdint>

// A finger's way over the play area as the key table's keys: a swipe is
// the arrow of its main direction, given as soon as the finger has gone
// SwipeDistance from where it touched or last turned, so the snake turns
// while the finger is still down and an L-shaped swipe turns twice. A tap,
// short in time and in way and without a turn, is space. One finger at a
// time; distances in CSS pixels, which are about the same size on any
// screen, times in milliseconds.
class TouchGesture
{
public:
    static constexpr double SwipeDistance = 30;
    static constexpr double TapDistance = 10;
    static constexpr double TapMilliseconds = 300;

    void start(double x, double y, double milliseconds);
    // Each answers the key the finger's way makes, or KeyOther.
    std::uint16_t move(double x, double y);
    std::uint16_t end(double x, double y, double milliseconds);
    // The finger's way is no gesture: a second finger, or the browser took it.
    void cancel() { m_down = false; }

private:
    bool m_down = false;
    bool m_turned = false;
    double m_startX = 0, m_startY = 0, m_startTime = 0;
    // Where the finger touched, or where it last turned the snake.
    double m_fromX = 0, m_fromY = 0;
};
