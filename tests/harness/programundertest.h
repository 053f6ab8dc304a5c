#pragma once

#include <QPoint>

#include <map>
#include <ostream>
#include <string>
#include <vector>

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
};

// Names the build in a test's name and its messages, instead of its bytes.
void PrintTo(const ProgramUnderTest &program, std::ostream *out);

ProgramUnderTest linuxProgram();
// Every build this test program was given.
std::vector<ProgramUnderTest> programsUnderTest();
// The Windows build under Wine on a screen of 192 dots per inch, if this
// test program was given it.
std::vector<ProgramUnderTest> denseScreenWindowsPrograms();
