#pragma once

#include <functional>
#include <string>

// What the environment says about the displays the game could open.
struct DisplayEnvironment
{
    std::string qtPlatform;     // QT_QPA_PLATFORM, the user's own choice
    std::string x11Display;     // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
};

// The platform to start Qt on, or the one line that says why there is none.
struct PlatformChoice
{
    // The platform plugin to ask Qt for; empty leaves the choice as it is.
    std::string platform;
    // Empty when the game can expect a display.
    std::string problem;
};

// X11 wherever an X server answers, since only there can the game place its
// own window; native Wayland where only a Wayland display is there. The
// user's QT_QPA_PLATFORM wins. xServerAnswers is asked at most once.
PlatformChoice choosePlatform(const DisplayEnvironment &environment,
                              const std::function<bool(const std::string &display)> &xServerAnswers);
