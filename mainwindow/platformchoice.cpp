#include "platformchoice.h"

#include <string_view>

namespace {

const char *const X11Platform = "xcb";
const char *const WaylandPlatform = "wayland";

// Where no X server is to be had, Qt would abort with a core dump; the
// game says why in one line instead.
std::string x11Problem(const DisplayEnvironment &environment,
                       const std::function<bool(const std::string &)> &xServerAnswers)
{
    if (environment.x11Display.empty())
        return "kriblo: no display to open: DISPLAY is not set";
    if (!xServerAnswers(environment.x11Display))
        return "kriblo: cannot open display " + environment.x11Display;
    return {};
}

} // namespace

PlatformChoice choosePlatform(const DisplayEnvironment &environment,
                              const std::function<bool(const std::string &display)> &xServerAnswers)
{
    // Other platforms the user asks for report their own failures.
    if (!environment.qtPlatform.empty()) {
        if (std::string_view(environment.qtPlatform).substr(0, 3) != X11Platform)
            return {};
        return {{}, x11Problem(environment, xServerAnswers)};
    }

    const std::string problem = x11Problem(environment, xServerAnswers);
    if (problem.empty())
        return {X11Platform, {}};
    if (!environment.waylandDisplay.empty())
        return {WaylandPlatform, {}};
    return {{}, problem};
}
