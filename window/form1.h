#pragma once

#include "canvas.h"
#include "canvasservices.h"
#include "firstshow.h"
#include "qtsystemtimer.h"
#include "snakegame.h"
#include "steptimer.h"
#include "surfacepresenter.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}

// The main window: hosts the game's canvas, turns keys into Heading changes
// and restarts, and runs a step on every tick of Timer1.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate();
    // Takes the key table's code of the key alone, whatever modifiers are held.
    void FormKeyDown(std::uint16_t key);
    void Timer1Timer();

    void setVisible(bool visible) override;

private:
    // Before Timer1, which starts and stops it, and after it goes.
    QtSystemTimer m_systemTimer;

public:
    StepTimer Timer1{m_systemTimer};
    // Where Timer1's ticks come from, each running Timer1Timer.
    QtSystemTimer &systemTimer() { return m_systemTimer; }

    SnakeGame &game() { return m_game; }
    const SnakeGame &game() const { return m_game; }
    Canvas &canvas() { return m_canvas; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Runs a handler, then shows what it drew at once.
    template<typename Handler>
    void runAndShow(Handler handler);
    void placeOnDesktopCentre();
    void followDevicePixelRatio();

    std::unique_ptr<Ui::TForm1> m_ui;
    Canvas m_canvas;
    CanvasServices m_services;
    SnakeGame m_game;
    FirstShow m_firstShow;
    bool m_inHandler = false;
    SurfacePresenter m_presenter{*this, m_canvas};
};

// The one main window, set before anything in its construction needs it.
extern TForm1 *Form1;
