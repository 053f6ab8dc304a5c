#pragma once

#include <chrono>

// How long an in-process test waits for its event loop to bring what it
// waits for before it fails: long, as a busy machine may take that long,
// and a wait that passes ends as soon as it does.
inline constexpr std::chrono::milliseconds WaitLimit(30000);
inline constexpr int WaitLimitMs = int(WaitLimit.count());
