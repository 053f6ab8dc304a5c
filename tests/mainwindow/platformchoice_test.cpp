/*
 * Runs choosePlatform over a table of environments and checks the platform it picks, the problem
 * it reports and the display it looks for. The probe is a lambda that notes the display it is
 * given and answers as the row says, so the test needs no X server. Where the user has named a
 * platform, a display is looked for only if that is xcb, with or without options.
 */
#include "platformchoice.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Row
{
    const char *name;
    DisplayEnvironment environment;
    // Has no effect in the rows that expect no display to be asked for, as the probe does not run
    // there.
    bool xServerAnswers;
    const char *platform;
    const char *problem;
    // The display the X server was looked for on; nothing if none was.
    std::optional<std::string> asked;
};

} // namespace

TEST(ChoosePlatform, FollowsTheUserThenX11ThenWaylandElseSaysWhy)
{
    // With the X server gone, a free choice falls back to Wayland, but a user who asked for xcb
    // gets the problem instead, even with wayland-0 there.
    const Row rows[] = {
        {"x11 session", {"", ":0", ""}, true, "xcb", "", ":0"},
        // Only an X11 window can be placed by the game: XWayland beats native Wayland.
        {"wayland session with xwayland", {"", ":1", "wayland-0"}, true, "xcb", "", ":1"},
        {"wayland session without x", {"", "", "wayland-0"}, true, "wayland", "", std::nullopt},
        {"wayland session, x server gone", {"", ":1", "wayland-0"}, false, "wayland", "", ":1"},
        {"nothing at all", {"", "", ""}, true, "", "kriblo: no display to open: DISPLAY is not set",
         std::nullopt},
        {"x server gone", {"", ":7391", ""}, false, "", "kriblo: cannot open display :7391", ":7391"},
        {"user asks for wayland", {"wayland", ":0", "wayland-0"}, true, "", "", std::nullopt},
        {"user asks for offscreen", {"offscreen", "", ""}, false, "", "", std::nullopt},
        {"user asks for xcb", {"xcb", ":0", "wayland-0"}, true, "", "", ":0"},
        {"user asks for xcb with options", {"xcb:nograb", ":0", ""}, true, "", "", ":0"},
        {"user asks for xcb, server gone", {"xcb", ":7391", "wayland-0"}, false, "",
         "kriblo: cannot open display :7391", ":7391"},
        {"user asks for xcb, no display", {"xcb", "", "wayland-0"}, true, "",
         "kriblo: no display to open: DISPLAY is not set", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Holds nothing until the probe runs, so comparing it with the row also proves that no
        // display was looked for.
        std::optional<std::string> asked;
        int askedTimes = 0;
        const PlatformChoice choice = choosePlatform(row.environment, [&](const std::string &display) {
            asked = display;
            ++askedTimes;
            return row.xServerAnswers;
        });

        EXPECT_EQ(choice.platform, row.platform);
        EXPECT_EQ(choice.problem, row.problem);
        EXPECT_EQ(asked, row.asked);
        // Each look is a connection to the server.
        EXPECT_LE(askedTimes, 1);
    }
}
