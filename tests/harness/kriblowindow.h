#pragma once

#include "childprocess.h"
#include "programundertest.h"
#include "xvfbsession.h"

#include <QColor>
#include <QImage>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#ifndef KRIBLO_BINARY
#error "KRIBLO_BINARY names the game to test"
#endif

inline const QColor Maroon(128, 0, 0);
inline const QColor Green(0, 128, 0);
// The page's colour around the play area.
inline const QColor PageColour(0x4a, 0x6a, 0x8a);

// The real game in its own X server, seen and played only from outside.
class KribloWindow
{
public:
    explicit KribloWindow(std::map<std::string, std::string> environment = {},
                          const std::string &screenSize = "1024x768x24",
                          const std::string &binary = KRIBLO_BINARY,
                          WindowManager windowManager = WindowManager::None);
    explicit KribloWindow(const ProgramUnderTest &program, const std::string &screenSize = "1024x768x24",
                          WindowManager windowManager = WindowManager::None);
    ~KribloWindow();
    KribloWindow(const KribloWindow &) = delete;
    KribloWindow &operator=(const KribloWindow &) = delete;

    XvfbSession &session() { return m_session; }
    // The game's caption as the window shows it, for a page without what
    // the browser adds to its title.
    std::string title() const;
    ChildProcess &process() { return *m_process; }
    // 0 when no window with the game's caption appeared.
    unsigned long window() const { return m_window; }
    // In screen coordinates; for a page, the play area on it.
    QRect clientArea() const;
    // The window's own client area, which for a page holds the whole page,
    // as far as it lies on the screen.
    QRect windowArea() const;
    QRect frameArea() const { return m_session.frameArea(m_window); }
    // From the window's outer corner, which the game places, to its client
    // area: across the window manager's frame where the frame's corner goes
    // to the placed one, else across the frame the program gives itself.
    QPoint clientOffset() const;
    // From the window manager's frame corner to the client area; none without one.
    QPoint frameInsets() const { return clientArea().topLeft() - frameArea().topLeft(); }
    QImage screen() const { return m_session.grab(clientArea()); }
    void key(const std::string &keys) const { m_session.key(keys); }

    // Finds the play area anew once the page has moved it on the screen, as
    // a zoom does; false if none shows by the timeout.
    bool findPlayArea(std::chrono::milliseconds timeout);

    // Grabs the window again and again until the picture passes the check.
    QImage waitForScreen(const std::function<bool(const QImage &)> &check,
                         std::chrono::milliseconds timeout) const;

private:
    void start(const ProgramUnderTest &program);
    bool waitForPlayAreaInTheCentre(std::chrono::milliseconds timeout);

    XvfbSession m_session;
    QSize m_screen;
    WindowManager m_windowManager;
    QPoint m_ownClientOffset;
    bool m_keepsClientPlaceInAnyFrame = false;
    ProgramKind m_kind = ProgramKind::Desktop;
    Browser m_browser = Browser::Chromium;
    // A page's browser profile, made for this start alone.
    std::string m_profileFolder;
    // Where the page put the play area's corner, which stays there.
    QPoint m_playAreaCorner;
    std::unique_ptr<ChildProcess> m_process;
    unsigned long m_window = 0;
};

// What a program needs to open its window on the session's display, with a
// runtime folder of its own so that Qt has nothing to warn about.
std::map<std::string, std::string> displayEnvironment(const XvfbSession &session);

// Checks again and again until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds timeout);

// How long a wait for something the game shows may take before it fails:
// long enough for a busy machine, since a wait that passes ends early.
inline constexpr std::chrono::seconds ShowTimeout(30);
// A program's first window, a browser's or Wine's above all, which a busy
// machine takes longest to bring up.
inline constexpr std::chrono::seconds FirstShowTimeout(90);
// Long enough for a game to run from its start into the far wall of a
// maximised window, a step at a time, on a busy machine.
inline constexpr std::chrono::seconds CrossingTimeout(90);

bool isAllWhite(const QImage &image);
// The food lands anywhere, on the snake too, and is drawn over it: a pixel
// this close to green says nothing about the snake.
bool foodNear(const QImage &image, QPoint point, int radius = 17);
// Which step of a game running straight down from its start the picture
// shows, or 0 for none: after step k the head has turned down from the
// starting line to (150, 100 + 10k), the rest of the line runs left to the
// tail, or the whole snake lies in that column from step 9 on, and the
// tail's old place is erased. A crashed game shows none: its crash text is
// there. The food may lie on any three of the dots, and a food eaten
// leaves a white hole until the next step. The picture's pixels are the
// game's at that scale.
int earlyStepShown(const QImage &image, double scale = 1);
inline bool showsEarlyStep(const QImage &image) { return earlyStepShown(image) > 0; }
// The crash message at (100, 100), told from the snake by its glyphs' strokes.
bool showsCrashText(const QImage &image);
// What "space Left" leaves when the Left comes before the new game's first
// step: a first step that reversed onto the snake's own body, the line
// still where it started, and the crash message.
bool showsFirstStepCrash(const QImage &image);
// A game that ran straight down from its start into the bottom wall: the
// crashed head's upper part on the bottom edge below the body, and the
// crash message.
bool showsCrashAtTheBottomWall(const QImage &image);
// A crash that keys brought about: any but the one at the bottom wall,
// which a game left alone since its start may show already. On a busy
// machine the new game's first step may come between "space" and "Left",
// and the snake then turns left into the left wall instead.
inline bool showsSteeredCrash(const QImage &image)
{
    return showsCrashText(image) && !showsCrashAtTheBottomWall(image);
}
// Nothing is left of what the game drew before beside what a crash at the
// bottom wall shows: every pixel is white but for the snake's column above
// the wall, the food and the crash message.
bool nothingBesideTheCrashedSnake(const QImage &image);
