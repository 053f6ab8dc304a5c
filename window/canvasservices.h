#pragma once

#include "canvas.h"
#include "steptimer.h"
#include "windowservices.h"

#include <QColor>

class QWidget;

// The game's colours are $00BBGGRR.
QRgb toRgb(TColor color);
QColor toQColor(TColor color);

// The game's window services on Qt: drawing goes to the canvas, size and
// caption to the widget, Interval and Enabled to the step timer.
class CanvasServices : public WindowServices
{
public:
    CanvasServices(QWidget &window, Canvas &canvas, StepTimer &timer);

    void setPenWidth(int width) override;
    void setPenColor(TColor color) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const std::string &text) override;

    int Width() const override;
    int Height() const override;
    void setCaption(const std::string &caption) override;

    std::uint32_t Interval() const override { return m_timer.Interval(); }
    void setInterval(std::uint32_t milliseconds) override { m_timer.setInterval(milliseconds); }
    void setEnabled(bool enabled) override { m_timer.setEnabled(enabled); }

private:
    QWidget &m_window;
    Canvas &m_canvas;
    StepTimer &m_timer;
};
