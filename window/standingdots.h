#pragma once

#include "dot.h"

#include <vector>

// Dots known to stand on the surface as they were painted: nothing has been
// drawn over any pixel they cover since. A dot drawn again as it stands
// changes nothing, and knowing that takes no look at the surface, whose rows
// are cold by the next step: the snake's body is drawn again where it was on
// every step, and only its ends change.
class StandingDots
{
public:
    bool stands(const Dot &dot) const;
    // The dot was painted and changed pixels: those it overlaps may no longer stand.
    void paintedOver(const Dot &dot);
    // The dot was painted and changed nothing: the others stand as they did.
    void paintedAsItStood(const Dot &dot);
    // Drawn over by something else than a dot, or a new surface.
    void forgetAll() { m_dots.clear(); }

private:
    void remember(const Dot &dot);

    std::vector<Dot> m_dots;
};
