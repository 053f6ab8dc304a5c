#include "kriblowindow.h"
#include "westonsession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The libraries the process has loaded, as /proc lists them.
std::string loadedLibraries(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str();
}

enum class Platform { Wayland, X11 };

} // namespace

// Qt's Wayland plugin loads its shell integration only to make a window;
// on X11 the window is looked for on XWayland's display by its caption.
TEST(WaylandDesktop, RunsOnX11WhereXWaylandIsThereElseNativelyWithNothingOnStderr)
{
    WestonSession desktop;
    struct Row
    {
        const char *name;
        std::map<std::string, std::string> environment;
        Platform platform;
    };
    const Row rows[] = {
        {"only wayland", {{"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, Platform::Wayland},
        {"wayland and xwayland", {{"DISPLAY", desktop.x11Display()}, {"QT_QPA_PLATFORM", ""}},
         Platform::X11},
        {"the user asks for wayland",
         {{"DISPLAY", desktop.x11Display()}, {"QT_QPA_PLATFORM", "wayland"}},
         Platform::Wayland},
    };
    for (Row row : rows) {
        SCOPED_TRACE(row.name);
        row.environment.emplace("WAYLAND_DISPLAY", desktop.waylandDisplay());
        row.environment.emplace("XDG_RUNTIME_DIR", desktop.runtimeFolder());
        row.environment.emplace("XDG_SESSION_TYPE", "wayland");
        ChildProcess game({KRIBLO_BINARY}, row.environment);

        const auto windowShown = [&] {
            if (row.platform == Platform::Wayland)
                return loadedLibraries(game.pid()).find("libxdg-shell.so") != std::string::npos;
            return !commandOutput("DISPLAY=" + desktop.x11Display()
                                  + " xdotool search --name 'Kriblo - Punktestand: 1'")
                        .empty();
        };
        ASSERT_TRUE(waitFor(windowShown, ShowTimeout)) << game.standardError();
        const std::string libraries = loadedLibraries(game.pid());
        const bool native = libraries.find("libqwayland") != std::string::npos;
        const bool x11 = libraries.find("libqxcb.so") != std::string::npos;
        EXPECT_EQ(native, row.platform == Platform::Wayland);
        EXPECT_EQ(x11, row.platform == Platform::X11);
        // A warning from the start of the window comes with its first frames.
        std::this_thread::sleep_for(500ms);
        EXPECT_TRUE(game.running());
        EXPECT_EQ(game.standardError(), "");
    }
}
