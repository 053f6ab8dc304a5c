#pragma once

#include "drawnarea.h"
#include "gdiobject.h"
#include "windowservices.h"

#include <windows.h>

#include <functional>
#include <string>

// The window's picture: an off-screen bitmap the size of the client area,
// drawn on with GDI and copied to the window whenever it repaints, so the
// picture survives being covered and uncovered. On a screen of more than
// 96 dots per inch the game's coordinates are scaled to the screen's
// pixels, so the picture keeps its size and stays sharp.
class GdiCanvas
{
public:
    // Told the area each drawing call may have changed, in the screen's pixels.
    using ChangeListener = std::function<void(const RECT &area)>;

    GdiCanvas();
    ~GdiCanvas();
    GdiCanvas(const GdiCanvas &) = delete;
    GdiCanvas &operator=(const GdiCanvas &) = delete;

    // Screen pixels per pixel of the game; 1 at 96 dots per inch.
    void setScale(double scale);
    double scale() const { return m_scale; }
    // In the screen's pixels. Keeps the picture at its place; newly
    // exposed parts are white.
    void resize(int pixelWidth, int pixelHeight);
    void clear();
    // The size in the game's pixels.
    int width() const { return m_width; }
    int height() const { return m_height; }
    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    HDC dc() const { return m_dc.get(); }
    // Reads one of the screen's pixels.
    COLORREF pixel(int x, int y) const;
    // Copies an area of the screen's pixels to the same place on another DC.
    void copyTo(HDC target, const RECT &area) const;
    // In the game's pixels.
    POINT penPosition() const;
    void setChangeListener(ChangeListener listener) { m_changed = std::move(listener); }

    void setPenWidth(int width);
    void setPenColor(TColor color);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    void textOut(int x, int y, const std::wstring &text);

private:
    void usePen();
    void useMessageFont();
    void fillWhite();
    // Runs the call with the DC counting in the screen's pixels.
    template <typename Call>
    auto unscaled(Call call) const;
    // In the game's pixels.
    void reportChange(const PixelRect &area) const;

    MemoryDC m_dc;
    BitmapHandle m_bitmap;
    HGDIOBJ m_originalBitmap = nullptr;
    PenHandle m_pen;
    HGDIOBJ m_originalPen = nullptr;
    FontHandle m_font;
    HGDIOBJ m_originalFont = nullptr;
    double m_scale = 1.0;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    int m_width = 0;
    int m_height = 0;
    int m_penWidth = 1;
    TColor m_penColor = clBlack;
    // A new width or colour makes the next drawing call build a pen anew.
    bool m_penChanged = true;
    ChangeListener m_changed;
};
