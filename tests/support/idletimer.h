#pragma once

#include "steptimer.h"

// A system timer that is given whenever asked and never ticks: for tests
// that run the steps themselves, and for programs that draw without a game.
class IdleTimer : public SystemTimer
{
public:
    bool start(std::uint32_t) override { return true; }
    void stop() override {}
};
