#pragma once

#include <QObject>

#include <cstdint>

class QTimerEvent;

// The step timer: ticks every Interval milliseconds while Enabled.
// Writing the value a property already has does nothing; a new value starts
// the period over, so the next tick comes one full Interval after the write.
class StepTimer : public QObject
{
    Q_OBJECT

public:
    explicit StepTimer(QObject *parent = nullptr);
    ~StepTimer() override;

    std::uint32_t Interval() const { return m_interval; }
    bool Enabled() const { return m_enabled; }
    // Throw std::runtime_error("No timers available") when no timer can be had.
    void setInterval(std::uint32_t milliseconds);
    void setEnabled(bool enabled);

    // Held back until the owner has its settings in place, then started.
    void activate();
    // Whether a system timer is registered and will tick.
    bool isRunning() const { return m_timerId != 0; }
    // Milliseconds to the next tick, or -1 while stopped.
    int remainingTime() const;

signals:
    void tick();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void restart();
    void stopTimer();
    bool needsRestart() const;

    std::uint32_t m_interval = 1000;
    bool m_enabled = true;
    bool m_active = false;
    // The system timer's id, 0 while there is none. Kept here rather than in
    // a QTimer, which goes on calling itself active after Qt refused it one.
    int m_timerId = 0;
    // Set when no timer could be had: the next write tries again, even with
    // the value already there, so a restart can bring the game back.
    bool m_timerLost = false;
};
