#pragma once

#include "pictureservices.h"

#include <windows.h>

// The game's window services on Win32: the pen, its dots and the clearing
// rectangle go to the picture; a text goes there as GDI writes it. Width
// and Height are the picture's, which follows the client area and keeps
// the restored size while the window is minimised.
class Win32Services : public PictureServices
{
public:
    Win32Services(Picture &picture, StepTimer &timer);

    // The window whose caption is set; none yet while the form is being made.
    void setWindow(HWND window) { m_window = window; }

    int Width() const override { return m_picture.width(); }
    int Height() const override { return m_picture.height(); }

protected:
    void showCaption(const std::string &caption) override;
    // The system's button text.
    TColor fontColor() const override;
    TextImage textImage(const std::string &text, TColor color, double pixelRatio) override;

private:
    const Picture &m_picture;
    HWND m_window = nullptr;
};
