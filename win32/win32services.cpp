#include "win32services.h"

#include "gditext.h"
#include "widetext.h"

Win32Services::Win32Services(Picture &picture, StepTimer &timer)
    : PictureServices(picture, timer)
    , m_picture(picture)
{
}

void Win32Services::showCaption(const std::string &caption)
{
    if (m_window)
        SetWindowTextW(m_window, toWide(caption).c_str());
}

// A COLORREF is laid out as TColor: red in the lowest byte.
TColor Win32Services::fontColor() const
{
    return TColor(GetSysColor(COLOR_BTNTEXT));
}

TextImage Win32Services::textImage(const std::string &text, TColor color, double pixelRatio)
{
    return gdiTextImage(toWide(text), color, pixelRatio);
}
