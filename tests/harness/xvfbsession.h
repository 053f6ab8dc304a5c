#pragma once

#include "childprocess.h"

#include <QImage>
#include <QRect>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

struct xcb_connection_t;

// An X server of the test's own, with a connection to read the screen back
// and xdotool to find windows and press keys, as a player would.
class XvfbSession
{
public:
    explicit XvfbSession(const std::string &screenSize = "1024x768x24");
    ~XvfbSession();

    const std::string &display() const { return m_display; }

    // The first mapped top-level window with exactly this title, or 0.
    unsigned long findWindow(const std::string &title,
                             std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    std::string windowTitle(unsigned long window) const;
    // The sizes of the icon images the window offers the desktop, as "WxH".
    std::vector<std::string> windowIconSizes(unsigned long window) const;
    // The window's client area in screen coordinates.
    QRect clientArea(unsigned long window) const;
    QImage grab(const QRect &area) const;
    // Asks the window to close, as a close box or Alt+F4 would.
    void requestClose(unsigned long window) const;
    // An xdotool key sequence such as "Left", "alt+space".
    void key(const std::string &keys) const { xdotool("key " + keys); }
    void xdotool(const std::string &arguments) const;

private:
    std::unique_ptr<ChildProcess> m_server;
    std::string m_display;
    xcb_connection_t *m_connection = nullptr;
};
