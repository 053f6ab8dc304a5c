#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>

// The step timer: ticks every Interval milliseconds while Enabled.
// Writing the value a property already has does nothing; a new value starts
// the period over, so the next tick comes one full Interval after the write.
class StepTimer : public QObject
{
    Q_OBJECT

public:
    explicit StepTimer(QObject *parent = nullptr);

    std::uint32_t Interval() const { return m_interval; }
    bool Enabled() const { return m_enabled; }
    // Throw std::runtime_error("No timers available") when no timer can be had.
    void setInterval(std::uint32_t milliseconds);
    void setEnabled(bool enabled);

    // Held back until the owner has its settings in place, then started.
    void activate();
    bool isRunning() const { return m_timer.isActive() && !m_timerLost; }
    // Milliseconds to the next tick, or -1 while stopped.
    int remainingTime() const { return m_timer.remainingTime(); }

signals:
    void tick();

private:
    void restart();

    bool needsRestart() const;

    // A child, so that it follows the step timer to whichever thread it lives in.
    QTimer m_timer{this};
    std::uint32_t m_interval = 1000;
    bool m_enabled = true;
    bool m_active = false;
    // Set when no timer could be had: the next write tries again, even with
    // the value already there, so a restart can bring the game back.
    bool m_timerLost = false;
};
