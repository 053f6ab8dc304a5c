#pragma once

#include "dot.h"

#include <vector>

// Dots drawn since the picture was last looked at, in drawing order. A dot
// drawn again where it stands, with the same pen width, covers every pixel
// of the one before, so that one never needs painting: a step that erases
// the whole snake and draws it again one place further paints little more
// than its two ends.
class DotQueue
{
public:
    // Drops the queued dot this one hides.
    void add(const Dot &dot);
    const std::vector<Dot> &dots() const { return m_dots; }
    // Keeps its storage: a step queues as many dots as the one before.
    void clear() { m_dots.clear(); }

private:
    std::vector<Dot> m_dots;
};
