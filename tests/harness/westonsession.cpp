#include "westonsession.h"

#include <cstdlib>
#include <filesystem>
#include <regex>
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
    const std::regex listening("xserver listening on display (:[0-9]+)");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::smatch found;
    std::string log;
    while (std::chrono::steady_clock::now() < deadline && m_compositor->running()) {
        log = m_compositor->standardError();
        if (std::regex_search(log, found, listening)
            && std::filesystem::exists(m_runtimeFolder + "/" + m_waylandDisplay)) {
            m_x11Display = found[1];
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("weston did not start: " + m_compositor->standardError());
}

WestonSession::~WestonSession()
{
    m_compositor.reset();
    std::filesystem::remove_all(m_runtimeFolder);
}
