#pragma once

#include "steptimer.h"

#include <QObject>

class QTimerEvent;

// The step timer's system timer on Qt: a precise timer of the event loop,
// whose ticks come as a signal.
class QtSystemTimer : public QObject, public SystemTimer
{
    Q_OBJECT

public:
    explicit QtSystemTimer(QObject *parent = nullptr);
    ~QtSystemTimer() override;

    bool start(std::uint32_t milliseconds) override;
    void stop() override;

signals:
    void tick();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // Kept here rather than in a QTimer, which goes on calling itself active
    // after Qt refused it a timer.
    int m_timerId = 0;
};
