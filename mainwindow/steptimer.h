#pragma once

#include <cstdint>

// What the step timer needs of its platform: one repeating system timer
// whose ticks reach the main window through its message loop.
class SystemTimer
{
public:
    virtual ~SystemTimer() = default;

    // Starts ticking every period (above 0), the first tick one whole period
    // from now; false when the platform has no timer to give.
    virtual bool start(std::uint32_t milliseconds) = 0;
    virtual void stop() = 0;
};

// Timer1: ticks every Interval milliseconds while Enabled. Writing the value
// a property already has does nothing; a new value stops the system timer
// and starts it anew, so the next tick comes one full Interval after the
// write. An Interval of 0 means no ticks.
class StepTimer
{
public:
    explicit StepTimer(SystemTimer &system);
    ~StepTimer();
    StepTimer(const StepTimer &) = delete;
    StepTimer &operator=(const StepTimer &) = delete;

    std::uint32_t Interval() const { return m_interval; }
    bool Enabled() const { return m_enabled; }
    // Both throw std::runtime_error("No timers available") when the system
    // timer cannot be had.
    void setInterval(std::uint32_t milliseconds);
    void setEnabled(bool enabled);

    // Held back until the window has read its settings, then started; off
    // again for good when the window goes.
    void setActive(bool active);
    // Whether the system timer runs, so that a tick may run a step.
    bool isRunning() const { return m_running; }

private:
    void restart();
    bool needsRestart() const;

    SystemTimer &m_system;
    std::uint32_t m_interval = 1000;
    bool m_enabled = true;
    bool m_active = false;
    bool m_running = false;
    // Set when no timer could be had: the next write tries again, even with
    // the value already there, so a restart can bring the game back.
    bool m_timerLost = false;
};
