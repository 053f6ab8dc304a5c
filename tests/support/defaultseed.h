#pragma once

#include <cstdint>

// The seed a default-constructed MT19937 starts from; its first two outputs
// are 3499211612 and 581869302.
constexpr std::uint32_t DefaultSeed = 5489;
