#pragma once

#include "fingerturns.h"
#include "firstshow.h"
#include "page.h"
#include "pageservices.h"
#include "pagetimer.h"
#include "picture.h"
#include "snakegame.h"
#include "steptimer.h"
#include "touchgesture.h"

#include <cstdint>
#include <string>

// The main window in the browser: the play area on its page, fitted to the
// viewport. Hosts the game's picture, turns keys and a finger's swipes and
// taps into Heading changes and restarts, and runs a step on every tick of
// Timer1; after each, shows what changed. Touch departs from the keys in
// two ways: a tap restarts only a crashed game, and a finger's second turn
// within one step waits for the step.
class TForm1
{
public:
    explicit TForm1(Page &page);
    ~TForm1();
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    void FormCreate();
    // Takes the key table's code of the key alone, whatever modifiers are held.
    void FormKeyDown(std::uint16_t key);
    void Timer1Timer();

    // Clears the picture and places the play area in the page at its first
    // show, then shows the picture.
    void show();

private:
    Page &m_page;
    // Before Timer1, which starts and stops it, and after it goes.
    PageTimer m_systemTimer{m_page};

public:
    StepTimer Timer1{m_systemTimer};

    SnakeGame &game() { return m_game; }

private:
    // Runs a handler, then shows what it changed. An error in either, the
    // game's or the page's, is shown to the player and the game goes on.
    template<typename Handler>
    void runAndShow(Handler handler);
    template<typename Step>
    void runGuarded(Step step);
    void showChanges();
    // As a window paints itself whole when it is first shown.
    void showWhole();
    bool keyDown(const std::string &key, const std::string &code);
    void resized(const PlayAreaSize &area);
    void ticked();
    void viewportChanged();
    void touched(const TouchEvent &event);
    // Places the play area of the game's size at that fit.
    void placePlayArea(const PlayAreaFit &fit, int gameWidth, int gameHeight);
    // The play area as the browser laid it out, as the picture's size.
    PictureSize pictureSize(const PlayAreaSize &area) const;
    // The picture's device pixels per game pixel at the present fit.
    double pixelRatio(double devicePixelRatio) const;

    // RGBA bytes, as a <canvas> takes them.
    Picture m_picture{PixelLayout::Rgba8};
    PageServices m_services;
    SnakeGame m_game;
    FirstShow m_firstShow;
    // Where the play area stands, and its CSS pixels to each of the game's.
    PlayAreaFit m_fit;
    TouchGesture m_gesture;
    FingerTurns m_fingerTurns;
};

// The one main window, set before anything in its construction needs it.
extern TForm1 *Form1;
