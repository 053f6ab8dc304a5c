#include "randomsource.h"

#include <utility>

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
    // The upper half of the signed product, floored, which keeps every result
    // inside its range. Written out, since C++17 leaves shifting a negative
    // value right to the compiler.
    constexpr std::int64_t Half = std::int64_t{1} << 32;
    const std::int64_t upper = product >= 0 ? product / Half : (product - (Half - 1)) / Half;
    return static_cast<std::int32_t>(upper);
}
