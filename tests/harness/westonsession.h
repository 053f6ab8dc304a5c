#pragma once

#include "childprocess.h"

#include <memory>
#include <string>

// A headless Wayland desktop of the test's own, 1024 x 768, with XWayland
// serving X11 programs on a display of its own.
class WestonSession
{
public:
    WestonSession();
    ~WestonSession();
    WestonSession(const WestonSession &) = delete;
    WestonSession &operator=(const WestonSession &) = delete;

    // The private folder the Wayland socket lies in, for XDG_RUNTIME_DIR.
    const std::string &runtimeFolder() const { return m_runtimeFolder; }
    // The socket's name, for WAYLAND_DISPLAY.
    const std::string &waylandDisplay() const { return m_waylandDisplay; }
    // XWayland's X display, for DISPLAY.
    const std::string &x11Display() const { return m_x11Display; }

private:
    std::string m_runtimeFolder;
    std::string m_waylandDisplay = "kriblo-wayland";
    std::string m_x11Display;
    std::unique_ptr<ChildProcess> m_compositor;
};
