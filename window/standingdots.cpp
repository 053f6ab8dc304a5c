#include "standingdots.h"

#include <algorithm>

namespace {

// The snake and the food, and the last places the tail left white; an older
// one is forgotten, which costs one look at the surface if it is drawn again.
constexpr std::size_t MaxRemembered = 32;

} // namespace

bool StandingDots::stands(const Dot &dot) const
{
    return std::any_of(m_dots.begin(), m_dots.end(), [&dot](const Dot &standing) {
        return standing.coversTheSamePixels(dot) && standing.color == dot.color;
    });
}

void StandingDots::paintedOver(const Dot &dot)
{
    m_dots.erase(std::remove_if(m_dots.begin(), m_dots.end(),
                                [&dot](const Dot &standing) { return standing.overlaps(dot); }),
                 m_dots.end());
    remember(dot);
}

void StandingDots::paintedAsItStood(const Dot &dot)
{
    m_dots.erase(std::remove_if(m_dots.begin(), m_dots.end(),
                                [&dot](const Dot &standing) { return standing.coversTheSamePixels(dot); }),
                 m_dots.end());
    remember(dot);
}

void StandingDots::remember(const Dot &dot)
{
    if (m_dots.size() == MaxRemembered)
        m_dots.erase(m_dots.begin());
    m_dots.push_back(dot);
}
