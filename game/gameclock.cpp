#include "gameclock.h"

#include <chrono>

// Windows counts from the machine's start, and so does the steady clock on
// Linux. A page's steady clock counts from the page's load, so the first
// start, a few hundred milliseconds in, would always seed from a narrow
// range; the page counts from the wall clock instead.
#ifdef __EMSCRIPTEN__
using TickClock = std::chrono::system_clock;
#else
using TickClock = std::chrono::steady_clock;
#endif

std::uint32_t GameClock::GetTickCount()
{
    const auto sinceStart = TickClock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}
