#include "gdicanvas.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Top-down, 32 bits a pixel: one row after another from the top, as the
// client area is addressed.
BitmapHandle makeSurface(HDC dc, int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    BitmapHandle bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        throw std::runtime_error("Out of memory for the window's picture");
    return bitmap;
}

// The system's message font, the one dialogs and message boxes use.
FontHandle messageFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        return FontHandle(CreateFontIndirectW(&metrics.lfMessageFont));
    return FontHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

void fillWhite(HDC dc, int width, int height)
{
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

} // namespace

GdiCanvas::GdiCanvas()
    : m_dc(CreateCompatibleDC(nullptr))
{
    if (!m_dc)
        throw std::runtime_error("No device context for the window's picture");
    resize(1, 1);
    m_font = messageFont();
    m_originalFont = SelectObject(m_dc.get(), m_font.get());
    // The white brush fills rectangles and, as background, the text's cells.
    SelectObject(m_dc.get(), GetStockObject(WHITE_BRUSH));
    SetBkMode(m_dc.get(), OPAQUE);
    SetBkColor(m_dc.get(), RGB(255, 255, 255));
    SetTextColor(m_dc.get(), GetSysColor(COLOR_BTNTEXT));
}

// Hands the DC its own objects back before the owners delete ours.
GdiCanvas::~GdiCanvas()
{
    if (m_originalPen)
        SelectObject(m_dc.get(), m_originalPen);
    SelectObject(m_dc.get(), m_originalFont);
    SelectObject(m_dc.get(), m_originalBitmap);
}

void GdiCanvas::resize(int width, int height)
{
    // A minimised or collapsed window still keeps a pixel to draw on.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == m_width && height == m_height)
        return;

    BitmapHandle surface = makeSurface(m_dc.get(), width, height);
    MemoryDC copying(CreateCompatibleDC(m_dc.get()));
    const HGDIOBJ before = SelectObject(copying.get(), surface.get());
    fillWhite(copying.get(), width, height);
    if (m_bitmap)
        BitBlt(copying.get(), 0, 0, std::min(width, m_width), std::min(height, m_height), m_dc.get(), 0,
               0, SRCCOPY);
    SelectObject(copying.get(), before);

    const HGDIOBJ previous = SelectObject(m_dc.get(), surface.get());
    if (!m_originalBitmap)
        m_originalBitmap = previous;
    m_bitmap = std::move(surface);
    m_width = width;
    m_height = height;
}

void GdiCanvas::clear()
{
    fillWhite(m_dc.get(), m_width, m_height);
    reportChange({0, 0, m_width, m_height});
}

POINT GdiCanvas::penPosition() const
{
    POINT position{};
    GetCurrentPositionEx(m_dc.get(), &position);
    return position;
}

void GdiCanvas::setPenWidth(int width)
{
    width = std::max(width, 1);
    if (width == m_penWidth)
        return;
    m_penWidth = width;
    m_penChanged = true;
}

void GdiCanvas::setPenColor(TColor color)
{
    if (color == m_penColor)
        return;
    m_penColor = color;
    m_penChanged = true;
}

void GdiCanvas::usePen()
{
    if (!m_penChanged)
        return;
    // TColor is laid out as a COLORREF: red in the lowest byte.
    const COLORREF color = m_penColor & 0xFFFFFF;
    PenHandle pen;
    if (m_penWidth > 1) {
        // Round caps make a line of no length a filled disc of the pen's width.
        const LOGBRUSH brush{BS_SOLID, color, 0};
        pen.reset(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                               DWORD(m_penWidth), &brush, 0, nullptr));
    } else {
        pen.reset(CreatePen(PS_SOLID, 1, color));
    }
    if (!pen)
        throw std::runtime_error("Out of pens for the window's picture");
    const HGDIOBJ previous = SelectObject(m_dc.get(), pen.get());
    if (!m_originalPen)
        m_originalPen = previous;
    m_pen = std::move(pen);
    m_penChanged = false;
}

void GdiCanvas::moveTo(int x, int y)
{
    MoveToEx(m_dc.get(), x, y, nullptr);
}

void GdiCanvas::lineTo(int x, int y)
{
    usePen();
    const POINT from = penPosition();
    LineTo(m_dc.get(), x, y);
    const int reach = m_penWidth / 2 + 1;
    reportChange({std::min<LONG>(from.x, x) - reach, std::min<LONG>(from.y, y) - reach,
                  std::max<LONG>(from.x, x) + reach + 1, std::max<LONG>(from.y, y) + reach + 1});
}

void GdiCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    usePen();
    Rectangle(m_dc.get(), x1, y1, x2, y2);
    const int reach = m_penWidth / 2 + 1;
    reportChange({std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach + 1,
                  std::max(y1, y2) + reach + 1});
}

void GdiCanvas::textOut(int x, int y, const std::wstring &text)
{
    ExtTextOutW(m_dc.get(), x, y, 0, nullptr, text.data(), UINT(text.size()), nullptr);
    SIZE extent{};
    GetTextExtentPoint32W(m_dc.get(), text.data(), int(text.size()), &extent);
    MoveToEx(m_dc.get(), x + extent.cx, y, nullptr);
    reportChange({x, y, x + extent.cx, y + extent.cy});
}

void GdiCanvas::reportChange(RECT area) const
{
    if (m_changed)
        m_changed(area);
}
