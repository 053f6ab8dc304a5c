#pragma once

#include "platformchoice.h"

#include <string>

struct xcb_connection_t;

// Chooses the platform from the environment before Qt starts. Where the
// choice is X11, the connection that proves the server answers stays open
// until release(): an X server started without -noreset resets when its last
// client leaves, and a check that left just before Qt arrived would take the
// display away from under it.
class DisplayCheck
{
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

    // Empty when the game can expect a display; otherwise one line that says why not.
    const std::string &problem() const { return m_choice.problem; }
    // Sets QT_QPA_PLATFORM to the chosen platform, where one was chosen.
    void applyPlatform() const;
    // Closes the check's connection; call it once Qt holds its own.
    void release();

private:
    bool connect(const std::string &display);

    xcb_connection_t *m_connection = nullptr;
    PlatformChoice m_choice;
};
