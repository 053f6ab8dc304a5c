/*
 * Reads the display variables, has choosePlatform() pick a platform, with connect() as its way to
 * try an X server, and holds a connection that succeeded until release() or destruction.
 */
#include "displaycheck.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

} // namespace

DisplayCheck::DisplayCheck()
{
    const DisplayEnvironment displays{environment("QT_QPA_PLATFORM"), environment("DISPLAY"),
                                      environment("WAYLAND_DISPLAY")};
    m_choice = choosePlatform(displays, [this](const std::string &display) { return connect(display); });
}

DisplayCheck::~DisplayCheck()
{
    release();
}

void DisplayCheck::applyPlatform() const
{
    if (!m_choice.platform.empty())
        setenv("QT_QPA_PLATFORM", m_choice.platform.c_str(), 1);
}

void DisplayCheck::release()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
}

bool DisplayCheck::connect(const std::string &display)
{
    m_connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns an object even when it fails, so the error is asked for separately and
    // the failed connection still has to be disconnected.
    if (!xcb_connection_has_error(m_connection))
        return true;
    release();
    return false;
}
