#pragma once

#include "keytable.h"

#include <cstdint>

// A finger's turns, one for each step of the snake. The two legs of a
// quick L-shaped swipe often come within one step, where only the last
// heading before the step would count, as with keys: the first turn would
// be lost, and an L that doubles back would reverse the snake into itself.
// So a turn that comes after another in the same step waits for the step;
// at most one waits, and a later one takes its place. A turn the same way
// as the finger's last is none. The keys are not held back: a key drops
// the waiting turn.
class FingerTurns
{
public:
    // Answers the arrow to act on now, or KeyOther when it waits for the step.
    std::uint16_t turn(std::uint16_t arrow);
    // The snake has stepped: answers the turn that waited for it, or KeyOther.
    std::uint16_t stepped();
    // On a crash or a key: no turn waits any more, and the heading is no
    // longer the finger's.
    void drop();
    // On a restart: no turn waits, and the new game's first step is yet to come.
    void restart();

private:
    bool m_turnedThisStep = false;
    std::uint16_t m_waiting = KeyOther;
    // The finger's last turn, acted on or waiting.
    std::uint16_t m_last = KeyOther;
};
