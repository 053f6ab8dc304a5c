#include "gdicanvas.h"

#include "drawnarea.h"
#include "windowgeometry.h"

#include <algorithm>
#include <cmath>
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

// The system's message font, the one dialogs and message boxes use. Its
// height comes in screen pixels; the canvas scales it back up.
FontHandle messageFont(double scale)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        throw std::runtime_error("The system's message font is not to be had");
    metrics.lfMessageFont.lfHeight = LONG(std::lround(metrics.lfMessageFont.lfHeight / scale));
    return FontHandle(CreateFontIndirectW(&metrics.lfMessageFont));
}

void fillPixelsWhite(HDC dc, int width, int height)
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
    // World transforms scale coordinates, pen widths and fonts alike.
    SetGraphicsMode(m_dc.get(), GM_ADVANCED);
    useMessageFont();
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

void GdiCanvas::setScale(double scale)
{
    if (scale == m_scale || scale <= 0)
        return;
    m_scale = scale;
    const XFORM scaling{FLOAT(scale), 0, 0, FLOAT(scale), 0, 0};
    SetWorldTransform(m_dc.get(), &scaling);
    useMessageFont();
    m_width = toGamePixels(m_pixelWidth, m_scale);
    m_height = toGamePixels(m_pixelHeight, m_scale);
    m_penChanged = true;
}

void GdiCanvas::useMessageFont()
{
    FontHandle font = messageFont(m_scale);
    const HGDIOBJ previous = SelectObject(m_dc.get(), font.get());
    if (!m_originalFont)
        m_originalFont = previous;
    m_font = std::move(font);
}

void GdiCanvas::resize(int pixelWidth, int pixelHeight)
{
    pixelWidth = std::max(pixelWidth, 0);
    pixelHeight = std::max(pixelHeight, 0);
    if (m_bitmap && pixelWidth == m_pixelWidth && pixelHeight == m_pixelHeight)
        return;

    // A collapsed window still keeps a pixel to draw on, and reads 0 wide.
    const int bitmapWidth = std::max(pixelWidth, 1);
    const int bitmapHeight = std::max(pixelHeight, 1);
    BitmapHandle surface = makeSurface(m_dc.get(), bitmapWidth, bitmapHeight);
    {
        // Pixel for pixel, in DCs of their own: the drawing DC scales, and a
        // bitmap can be selected into one DC at a time.
        MemoryDC target(CreateCompatibleDC(m_dc.get()));
        const HGDIOBJ targetBefore = SelectObject(target.get(), surface.get());
        fillPixelsWhite(target.get(), bitmapWidth, bitmapHeight);
        if (m_bitmap) {
            SelectObject(m_dc.get(), m_originalBitmap);
            MemoryDC source(CreateCompatibleDC(m_dc.get()));
            const HGDIOBJ sourceBefore = SelectObject(source.get(), m_bitmap.get());
            BitBlt(target.get(), 0, 0, std::min(pixelWidth, m_pixelWidth), std::min(pixelHeight, m_pixelHeight),
                   source.get(), 0, 0, SRCCOPY);
            SelectObject(source.get(), sourceBefore);
        }
        SelectObject(target.get(), targetBefore);
    }

    const HGDIOBJ previous = SelectObject(m_dc.get(), surface.get());
    if (!m_originalBitmap)
        m_originalBitmap = previous;
    m_bitmap = std::move(surface);
    m_pixelWidth = pixelWidth;
    m_pixelHeight = pixelHeight;
    m_width = toGamePixels(pixelWidth, m_scale);
    m_height = toGamePixels(pixelHeight, m_scale);
}

template <typename Call>
auto GdiCanvas::unscaled(Call call) const
{
    XFORM scaling{};
    GetWorldTransform(m_dc.get(), &scaling);
    ModifyWorldTransform(m_dc.get(), nullptr, MWT_IDENTITY);
    const auto result = call();
    SetWorldTransform(m_dc.get(), &scaling);
    return result;
}

void GdiCanvas::fillWhite()
{
    unscaled([this] {
        fillPixelsWhite(m_dc.get(), m_pixelWidth, m_pixelHeight);
        return true;
    });
}

void GdiCanvas::clear()
{
    fillWhite();
    if (m_changed)
        m_changed({0, 0, m_pixelWidth, m_pixelHeight});
}

COLORREF GdiCanvas::pixel(int x, int y) const
{
    return unscaled([&] { return GetPixel(m_dc.get(), x, y); });
}

void GdiCanvas::copyTo(HDC target, const RECT &area) const
{
    unscaled([&] {
        return BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, m_dc.get(),
                      area.left, area.top, SRCCOPY);
    });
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
    reportChange(lineArea({int(from.x), int(from.y)}, {x, y}, m_penWidth));
}

void GdiCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    usePen();
    Rectangle(m_dc.get(), x1, y1, x2, y2);
    reportChange(rectangleArea(x1, y1, x2, y2, m_penWidth));
}

void GdiCanvas::textOut(int x, int y, const std::wstring &text)
{
    ExtTextOutW(m_dc.get(), x, y, 0, nullptr, text.data(), UINT(text.size()), nullptr);
    SIZE extent{};
    GetTextExtentPoint32W(m_dc.get(), text.data(), int(text.size()), &extent);
    MoveToEx(m_dc.get(), x + extent.cx, y, nullptr);
    // A glyph may reach a little past its cell.
    reportChange({x - 1, y - 1, x + extent.cx + 1, y + extent.cy + 1});
}

void GdiCanvas::reportChange(const PixelRect &area) const
{
    if (!m_changed)
        return;
    const PixelRect pixels = screenPixelsCovering(area, m_scale);
    m_changed({pixels.left, pixels.top, pixels.right, pixels.bottom});
}
