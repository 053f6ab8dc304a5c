#pragma once

#include "firstshow.h"
#include "picture.h"
#include "picturepresenter.h"
#include "qtsystemtimer.h"
#include "snakegame.h"
#include "steptimer.h"
#include "widgetservices.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}

// The main window: hosts the game's picture, turns keys into Heading
// changes and restarts, and runs a step on every tick of Timer1.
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
    void resizePicture();

    std::unique_ptr<Ui::TForm1> m_ui;
    // 0xFFRRGGBB words, as the X server and QImage take them.
    Picture m_picture{PixelLayout::Xrgb32};
    WidgetServices m_services;
    SnakeGame m_game;
    FirstShow m_firstShow;
    bool m_inHandler = false;
    PicturePresenter m_presenter{*this, m_picture};
};

// The one main window, set before anything in its construction needs it.
extern TForm1 *Form1;
