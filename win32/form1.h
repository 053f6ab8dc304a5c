#pragma once

#include "firstshow.h"
#include "picture.h"
#include "snakegame.h"
#include "steptimer.h"
#include "win32services.h"
#include "win32systemtimer.h"
#include "windowgeometry.h"

#include <windows.h>

#include <memory>
#include <type_traits>

// The main window: shows the game's picture, turns keys into Heading
// changes and restarts, and runs a step on every tick of Timer1. Made from its form
// description, with its handlers bound by the names stored there.
class TForm1
{
public:
    TForm1();
    ~TForm1();
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    void FormCreate();
    // Takes the key table's code of the key alone, whatever modifiers are held.
    void FormKeyDown(WORD key);
    void Timer1Timer();

    // Clears and centres the window at its first show, then shows it.
    void show();

private:
    // Before Timer1, which starts and stops it, and after it goes.
    Win32SystemTimer m_systemTimer;

public:
    StepTimer Timer1{m_systemTimer};
    // Where Timer1's ticks come from, each running Timer1Timer.
    Win32SystemTimer &systemTimer() { return m_systemTimer; }

    HWND handle() const { return m_window.get(); }
    SnakeGame &game() { return m_game; }

private:
    // Destroys the native window when the form goes, also when its
    // construction fails half way, and cuts it off from the form first.
    struct WindowDestroyer
    {
        void operator()(HWND window) const;
    };
    using WindowHandle = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Hands Windows what the picture changed since it last did.
    void showChanges();
    void placeOnDesktopCentre();

    // 0xFFRRGGBB words, as a 32-bit bitmap lays them out.
    Picture m_picture{PixelLayout::Xrgb32};
    // Set by the picture at its first change after the last show.
    bool m_changed = false;
    Win32Services m_services;
    SnakeGame m_game;
    FirstShow m_firstShow;
    void (TForm1::*m_onCreate)() = nullptr;
    void (TForm1::*m_onKeyDown)(WORD) = nullptr;
    void (TForm1::*m_onTimer)() = nullptr;
    // Last, so that the window goes before anything its messages reach.
    WindowHandle m_window;
};

// The one main window, set before anything in its construction needs it.
extern TForm1 *Form1;

// The frame Windows puts around a client area of the given size.
RECT outerRectForClient(int width, int height);
// The virtual desktop spanning all monitors, which the window is centred on.
Desktop virtualDesktop();
