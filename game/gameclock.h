#pragma once

#include <cstdint>

// The game's own clock, in a namespace so that it never meets the platform's
// function of the same name.
namespace GameClock {

// Milliseconds since some fixed point, wrapping at 2^32.
std::uint32_t GetTickCount();

} // namespace GameClock
