/*
 * Starts a private headless weston with XWayland and tears it down again. The constructor makes a
 * runtime folder, launches the compositor on it and polls its error output until the X display is
 * named and the Wayland socket exists, so a constructed session can take clients at once. If
 * weston exits or 30 seconds pass first, the constructor throws with that output.
 */
#include "westonsession.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

WestonSession::WestonSession()
{
    // mkdtemp makes the folder for the owner alone, as Wayland asks of it.
    char folder[] = "/tmp/kriblo-weston-XXXXXX";
    if (!mkdtemp(folder))
        throw std::runtime_error("cannot make a runtime folder for weston");
    m_runtimeFolder = folder;
    m_compositor = std::make_unique<ChildProcess>(
        std::vector<std::string>{"weston", "--backend=headless-backend.so", "--xwayland",
                                 "--socket=" + m_waylandDisplay, "--width=1024", "--height=768"},
        std::map<std::string, std::string>{{"XDG_RUNTIME_DIR", m_runtimeFolder},
                                           {"WAYLAND_DISPLAY", ""},
                                           {"DISPLAY", ""}});

    // Weston names the X display it serves once its socket is ready.
    const std::string listening = "xserver listening on display ";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline && m_compositor->running()) {
        const std::string log = m_compositor->standardError();
        const std::size_t at = log.find(listening);
        if (at != std::string::npos && std::filesystem::exists(m_runtimeFolder + "/" + m_waylandDisplay)) {
            const std::size_t start = at + listening.size();
            // The name runs up to the next space or line end, so "display :1" gives ":1".
            m_x11Display = log.substr(start, log.find_first_of(" \n", start) - start);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("weston did not start: " + m_compositor->standardError());
}

WestonSession::~WestonSession()
{
    // Dropped by hand, since members are destroyed only after this body, when the folder would
    // already be gone.
    m_compositor.reset();
    std::filesystem::remove_all(m_runtimeFolder);
}
