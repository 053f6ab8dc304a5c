/*
 * Passes text and captions on to Win32 as UTF-16; until a window is set, showing a caption does
 * nothing.
 */
#include "gdiservices.h"

#include "widetext.h"

GdiServices::GdiServices(GdiCanvas &canvas, StepTimer &timer)
    : FormServices(timer)
    , m_canvas(canvas)
{
}

void GdiServices::textOut(int x, int y, const std::string &text)
{
    m_canvas.textOut(x, y, toWide(text));
}

void GdiServices::showCaption(const std::string &caption)
{
    if (m_window)
        SetWindowTextW(m_window, toWide(caption).c_str());
}
