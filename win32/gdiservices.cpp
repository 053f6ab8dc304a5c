#include "gdiservices.h"

#include "widetext.h"

GdiServices::GdiServices(GdiCanvas &canvas, StepTimer &timer)
    : m_canvas(canvas)
    , m_timer(timer)
{
}

void GdiServices::textOut(int x, int y, const std::string &text)
{
    m_canvas.textOut(x, y, toWide(text));
}

void GdiServices::setCaption(const std::string &caption)
{
    const std::wstring title = toWide(caption);
    if (!m_window || title == windowCaption(m_window))
        return;
    SetWindowTextW(m_window, title.c_str());
}

std::wstring windowCaption(HWND window)
{
    std::wstring title(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(std::size_t(GetWindowTextW(window, title.data(), int(title.size()))));
    return title;
}
