#pragma once

#include "canvas.h"
#include "formservices.h"

#include <QColor>

class QWidget;

// The game's colours are $00BBGGRR.
QRgb toRgb(TColor color);
QColor toQColor(TColor color);

// The game's window services on Qt: drawing goes to the canvas, the size and
// the caption to the widget.
class CanvasServices : public FormServices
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

protected:
    void showCaption(const std::string &caption) override;

private:
    QWidget &m_window;
    Canvas &m_canvas;
};
