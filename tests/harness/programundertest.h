#pragma once

#include "browser.h"

#include <QPoint>
#include <QSize>

#include <map>
#include <optional>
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
    // A desktop program's; a page's is its browser's, made at each start.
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

    // A page's file and browser, and its device pixels per CSS pixel and screen.
    std::string page{};
    Browser browser = Browser::Chromium;
    std::string scaleFactor = "1";
    QSize screen{1024, 768};
    // The player tests that cannot apply to this build, by name, and why.
    std::map<std::string, std::string> leftOut{};
    // A command the build runs under, such as strace, before its own.
    std::vector<std::string> runUnder{};
    // How its window's title begins, which never changes while it runs.
    std::string titleStart = "Kriblo - Punktestand: ";
};

// Names the build in a test's name and its messages, instead of its bytes.
void PrintTo(const ProgramUnderTest &program, std::ostream *out);

// Why the player test of that name cannot apply to the build, if it cannot.
std::optional<std::string> whyLeftOut(const ProgramUnderTest &program, const std::string &test);

ProgramUnderTest linuxProgram();
// The page in a browser with so many device pixels to a CSS pixel, its
// window filling a screen of that size, if this test program was given it.
std::vector<ProgramUnderTest> pageIn(Browser browser, const std::string &name, const std::string &scaleFactor = "1",
                                     QSize screen = QSize(1024, 768));
// Every build this test program was given, the page in Chromium.
std::vector<ProgramUnderTest> programsUnderTest();
// Those with a window of their own.
std::vector<ProgramUnderTest> desktopProgramsUnderTest();
// The page in the other engines: Firefox and WebKit.
std::vector<ProgramUnderTest> pageInOtherEngines();
// The builds that follow a screen of twice the usual density, if this test
// program was given them: the Windows build under Wine at 192 dots per
// inch and the page at a device pixel ratio of 2, both on a 1600 x 1200 screen.
std::vector<ProgramUnderTest> denseScreenPrograms();
