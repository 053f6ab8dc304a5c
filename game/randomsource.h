#pragma once

#include "gameclock.h"

#include <cstdint>
#include <functional>
#include <random>

// The game's random numbers: MT19937, re-seeded from a millisecond tick count.
// The tick source can be replaced so that a game can be replayed exactly.
class RandomSource
{
public:
    using TickSource = std::function<std::uint32_t()>;

    explicit RandomSource(TickSource tickSource = GameClock::GetTickCount);

    void Randomize();

    // 0 <= r < n for n > 0, 0 for n = 0, n + 1 <= r <= 0 for n < 0.
    std::int32_t RandomBelow(std::int32_t n);

private:
    TickSource m_tickSource;
    std::mt19937 m_generator;
};
