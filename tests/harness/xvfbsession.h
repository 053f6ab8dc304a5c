#pragma once

#include "childprocess.h"

#include <QImage>
#include <QRect>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct xcb_connection_t;

// The window manager an X server runs: none, as on a bare server, or one
// that frames, minimises, maximises and closes windows as a desktop does.
enum class WindowManager { None, Openbox };

// An X server of the test's own, with a connection to read the screen back
// and xdotool to find windows and press keys, as a player would.
class XvfbSession
{
public:
    explicit XvfbSession(const std::string &screenSize = "1024x768x24",
                         WindowManager windowManager = WindowManager::None);
    // Another X server that tells its display through -displayfd, as Xorg
    // does, started by that command.
    explicit XvfbSession(const std::vector<std::string> &server, WindowManager windowManager = WindowManager::None);
    ~XvfbSession();

    const std::string &display() const { return m_display; }
    // The X server's own process, whose work for its clients a bench counts.
    pid_t serverPid() const { return m_server->pid(); }

    // The first mapped top-level window with exactly this title, or 0.
    unsigned long findWindow(const std::string &title,
                             std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    // The first mapped top-level window whose title passes the check, or 0.
    unsigned long findWindowWhere(const std::function<bool(const std::string &)> &titleMatches,
                                  std::chrono::milliseconds timeout) const;
    std::string windowTitle(unsigned long window) const;
    // The sizes of the icon images the window offers the desktop, as "WxH".
    std::vector<std::string> windowIconSizes(unsigned long window) const;
    // The window's client area in screen coordinates.
    QRect clientArea(unsigned long window) const;
    // The window manager's frame around the window, borders included, in
    // screen coordinates; the client area where there is no frame.
    QRect frameArea(unsigned long window) const;
    // Whether the window gets the keyboard, at the latest by the timeout.
    bool waitForFocus(unsigned long window, std::chrono::milliseconds timeout) const;
    bool isMinimised(unsigned long window) const;
    // What a window manager's title bar buttons ask for.
    void minimise(unsigned long window) const;
    void restore(unsigned long window) const;
    void setMaximised(unsigned long window, bool maximised) const;
    QImage grab(const QRect &area) const;
    // Asks the window to close, as a close box or Alt+F4 would.
    void requestClose(unsigned long window) const;
    // An xdotool key sequence such as "Left", "alt+space".
    void key(const std::string &keys) const { xdotool("key " + keys); }
    void xdotool(const std::string &arguments) const;

private:
    void startWindowManager(WindowManager windowManager);
    void sendToRoot(unsigned long window, const char *message, std::vector<std::uint32_t> data) const;

    std::unique_ptr<ChildProcess> m_server;
    std::unique_ptr<ChildProcess> m_windowManager;
    std::string m_configFolder;
    std::string m_display;
    xcb_connection_t *m_connection = nullptr;
};
