#include "randomsource.h"

#include <chrono>

std::uint32_t GetTickCount()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

RandomSource::RandomSource(TickSource tickSource)
    : m_tickSource(std::move(tickSource))
{
}

void RandomSource::Randomize()
{
    m_generator.seed(m_tickSource());
}

std::int32_t RandomSource::RandomBelow(std::int32_t n)
{
    // A negative range counts from n + 1, so its results run from n + 1 up to 0.
    const std::int64_t multiplier = n >= 0 ? n : std::int64_t{n} + 1;
    const std::int64_t product = multiplier * std::int64_t{std::uint32_t(m_generator())};
    // The upper half of the signed product; the shift floors negative products,
    // which keeps every result inside its range.
    return static_cast<std::int32_t>(product >> 32);
}
