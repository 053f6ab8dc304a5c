#pragma once

#include "steptimer.h"
#include "windowservices.h"

#include <optional>
#include <string>

// The part of the game's window services that is the same on every
// platform: Interval and Enabled belong to the step timer, and a caption is
// written to the window only when it differs from the one there. Drawing
// and the size are the layer's own.
class FormServices : public WindowServices
{
public:
    explicit FormServices(StepTimer &timer);

    void setCaption(const std::string &caption) final;

    std::uint32_t Interval() const final { return m_timer.Interval(); }
    void setInterval(std::uint32_t milliseconds) final { m_timer.setInterval(milliseconds); }
    void setEnabled(bool enabled) final { m_timer.setEnabled(enabled); }

protected:
    // Puts the text on the window's title, as the platform shows it.
    virtual void showCaption(const std::string &caption) = 0;

private:
    StepTimer &m_timer;
    std::optional<std::string> m_caption;
};
