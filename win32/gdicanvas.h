#pragma once

#include "gdiobject.h"
#include "windowservices.h"

#include <windows.h>

#include <functional>
#include <string>

// The window's picture: an off-screen bitmap the size of the client area,
// drawn on with GDI and copied to the window whenever it repaints, so the
// picture survives being covered and uncovered.
class GdiCanvas
{
public:
    // Told the area each drawing call may have changed, in client pixels.
    using ChangeListener = std::function<void(const RECT &area)>;

    GdiCanvas();
    ~GdiCanvas();
    GdiCanvas(const GdiCanvas &) = delete;
    GdiCanvas &operator=(const GdiCanvas &) = delete;

    // Keeps the picture at its place; newly exposed parts are white.
    void resize(int width, int height);
    void clear();
    int width() const { return m_width; }
    int height() const { return m_height; }
    HDC dc() const { return m_dc.get(); }
    COLORREF pixel(int x, int y) const { return GetPixel(m_dc.get(), x, y); }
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
    void reportChange(RECT area) const;

    MemoryDC m_dc;
    BitmapHandle m_bitmap;
    HGDIOBJ m_originalBitmap = nullptr;
    PenHandle m_pen;
    HGDIOBJ m_originalPen = nullptr;
    FontHandle m_font;
    HGDIOBJ m_originalFont = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_penWidth = 1;
    TColor m_penColor = clBlack;
    // A new width or colour makes the next drawing call build a pen anew.
    bool m_penChanged = true;
    ChangeListener m_changed;
};
