#pragma once

#include "page.h"
#include "steptimer.h"

// The step timer's system timer in the browser: the page's own timer,
// whose ticks come through the browser's event loop.
class PageTimer : public SystemTimer
{
public:
    explicit PageTimer(Page &page) : m_page(page) {}

    bool start(std::uint32_t milliseconds) override { return m_page.startTicking(milliseconds); }
    void stop() override { m_page.stopTicking(); }

private:
    Page &m_page;
};
