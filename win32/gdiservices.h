#pragma once

#include "formservices.h"
#include "gdicanvas.h"

#include <windows.h>

// The game's window services on Win32: drawing goes to the off-screen
// canvas, the caption to the window. Width and Height are the canvas's,
// which follows the client area and keeps the restored size while the
// window is minimised.
class GdiServices : public FormServices
{
public:
    GdiServices(GdiCanvas &canvas, StepTimer &timer);

    // The window whose caption is set; none yet while the form is being made.
    void setWindow(HWND window) { m_window = window; }

    void setPenWidth(int width) override { m_canvas.setPenWidth(width); }
    void setPenColor(TColor color) override { m_canvas.setPenColor(color); }
    void moveTo(int x, int y) override { m_canvas.moveTo(x, y); }
    void lineTo(int x, int y) override { m_canvas.lineTo(x, y); }
    void rectangle(int x1, int y1, int x2, int y2) override { m_canvas.rectangle(x1, y1, x2, y2); }
    void textOut(int x, int y, const std::string &text) override;

    int Width() const override { return m_canvas.width(); }
    int Height() const override { return m_canvas.height(); }

protected:
    void showCaption(const std::string &caption) override;

private:
    GdiCanvas &m_canvas;
    HWND m_window = nullptr;
};
