#pragma once

#include <vector>

// Fingers on the page, as the browser's touch events or a finger's pointer
// events tell of them: every finger down, by the browser's identifier,
// where each is in the page's CSS pixels, and which of them this event is
// about; and when, in milliseconds. A lifted finger is listed with the
// event that lifts it.
struct TouchEvent
{
    enum class Phase { Start, Move, End, Cancel };
    struct Finger
    {
        long identifier = 0;
        double x = 0;
        double y = 0;
        bool changed = false;
    };

    Phase phase = Phase::Start;
    std::vector<Finger> fingers;
    double milliseconds = 0;
};
