/*
 * Passes the game's drawing calls on to the canvas and its size and caption requests to the
 * widget, turning TColor and std::string into Qt's types on the way. The window and the canvas are
 * held by reference, so both must outlive their use here.
 */
#include "canvasservices.h"

#include <QWidget>

QRgb toRgb(TColor color)
{
    // Red sits in the lowest byte: 0x0000FF becomes 0xffff0000. qRgb sets the alpha to opaque,
    // whatever the top byte holds.
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QColor toQColor(TColor color)
{
    return QColor(toRgb(color));
}

CanvasServices::CanvasServices(QWidget &window, Canvas &canvas, StepTimer &timer)
    : FormServices(timer)
    , m_window(window)
    , m_canvas(canvas)
{
}

void CanvasServices::setPenWidth(int width)
{
    m_canvas.setPenWidth(width);
}

void CanvasServices::setPenColor(TColor color)
{
    // Set before every dot of a step: no QColor on the way.
    m_canvas.setPenRgb(toRgb(color));
}

void CanvasServices::moveTo(int x, int y)
{
    m_canvas.moveTo(x, y);
}

void CanvasServices::lineTo(int x, int y)
{
    m_canvas.lineTo(x, y);
}

void CanvasServices::rectangle(int x1, int y1, int x2, int y2)
{
    m_canvas.rectangle(x1, y1, x2, y2);
}

void CanvasServices::textOut(int x, int y, const std::string &text)
{
    m_canvas.textOut(x, y, QString::fromStdString(text));
}

int CanvasServices::Width() const
{
    return m_window.width();
}

int CanvasServices::Height() const
{
    return m_window.height();
}

void CanvasServices::showCaption(const std::string &caption)
{
    m_window.setWindowTitle(QString::fromStdString(caption));
}
