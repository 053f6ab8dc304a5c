#pragma once

#include <QPoint>
#include <QSize>

#include <map>
#include <ostream>
#include <string>
#include <vector>

// How a build meets the player: as a program with a window of its own, or
// as a page in a browser's window, whose client area is the play area on
// the page.
enum class ProgramKind { Desktop, Page };

// One build of the game as a player meets it: how it is started, and where
// its client area lies once the game has centred its window.
struct ProgramUnderTest
{
    // Names the build in test names: letters and digits only.
    std::string name;
    std::vector<std::string> command;
    std::map<std::string, std::string> environment;
    // From the window's outer corner, which the game centres by the client
    // size, to the client area: the frame around it as seen without a
    // window manager.
    QPoint clientOffset;
    // The icon images the window offers the desktop, as "WxH".
    std::vector<std::string> iconSizes;
    // Whether a window manager's frame goes around the client area where
    // the program's own frame left it, as Wine does, instead of the frame's
    // corner going where the program put its outer corner.
    bool keepsClientPlaceInAnyFrame = false;
    ProgramKind kind = ProgramKind::Desktop;
};

// Names the build in a test's name and its messages, instead of its bytes.
void PrintTo(const ProgramUnderTest &program, std::ostream *out);

ProgramUnderTest linuxProgram();
// Chromium showing a page from disk in a window of its own, with so many
// device pixels to a CSS pixel, the window filling a screen of that size.
// The profile folder is each start's own, and added by whoever starts it.
std::vector<std::string> chromiumCommand(const std::string &browser, const std::string &page,
                                         const std::string &scaleFactor, QSize screen);
// The page in Chromium with so many device pixels to a CSS pixel, its
// window filling a screen of that size, if this test program was given it.
std::vector<ProgramUnderTest> pageInChromium(const std::string &name, const std::string &scaleFactor,
                                             QSize screen);
// Every build this test program was given.
std::vector<ProgramUnderTest> programsUnderTest();
// Those with a window of their own.
std::vector<ProgramUnderTest> desktopProgramsUnderTest();
// The builds that follow a screen of twice the usual density, if this test
// program was given them: the Windows build under Wine at 192 dots per
// inch and the page at a device pixel ratio of 2, both on a 1600 x 1200 screen.
std::vector<ProgramUnderTest> denseScreenPrograms();
