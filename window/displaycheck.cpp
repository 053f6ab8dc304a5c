#include "displaycheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace {

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// Only an X11 start is checked here: other platforms report their own failures.
bool startsOnX11()
{
    const std::string platform = environment("QT_QPA_PLATFORM");
    if (!platform.empty())
        return std::string_view(platform).substr(0, 3) == "xcb";
    return environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") != "wayland";
}

} // namespace

std::string displayProblem()
{
    if (!startsOnX11())
        return {};
    const std::string display = environment("DISPLAY");
    if (display.empty())
        return "kriblo: no display to open: DISPLAY is not set";

    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return "kriblo: cannot open display " + display;
    return {};
}
