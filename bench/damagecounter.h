#pragma once

#include <atomic>
#include <string>
#include <thread>

// Adds up the area the X server reports as drawn in one window, as the
// window's own program puts it there, on a connection of its own.
class DamageCounter
{
public:
    DamageCounter(const std::string &display, unsigned long window);
    ~DamageCounter();
    DamageCounter(const DamageCounter &) = delete;
    DamageCounter &operator=(const DamageCounter &) = delete;

    bool isCounting() const { return m_counting; }
    // Pixels reported since the counter started.
    long long area() const { return m_area; }

private:
    void count(void *connection);

    std::atomic<long long> m_area{0};
    std::atomic<bool> m_stop{false};
    bool m_counting = false;
    std::thread m_thread;
};
