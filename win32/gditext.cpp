#include "gditext.h"

#include "gdiobject.h"
#include "picturedib.h"
#include "screenpixelratio.h"
#include "pixelrect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The system gives the message font's height at the screen's own density;
// the picture may be at another.
FontHandle messageFont(double pixelRatio)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        throw std::runtime_error("The system's message font is not to be had");
    metrics.lfMessageFont.lfHeight =
        LONG(std::lround(metrics.lfMessageFont.lfHeight * pixelRatio / screenPixelRatio()));
    FontHandle font(CreateFontIndirectW(&metrics.lfMessageFont));
    if (!font)
        throw std::runtime_error("The system's message font is not to be had");
    return font;
}

} // namespace

TextImage gdiTextImage(const std::wstring &text, TColor color, double pixelRatio)
{
    MemoryDC dc(CreateCompatibleDC(nullptr));
    if (!dc)
        throw std::runtime_error("No device context to write the text with");
    const FontHandle font = messageFont(pixelRatio);
    const HGDIOBJ originalFont = SelectObject(dc.get(), font.get());
    SIZE cells{};
    GetTextExtentPoint32W(dc.get(), text.data(), int(text.size()), &cells);

    // A glyph may reach past its cell; a line's height of white on every
    // side holds whatever it reaches.
    const int room = std::max<int>(cells.cy, 1);
    const int width = cells.cx + 2 * room, height = cells.cy + 2 * room;
    const BITMAPINFO info = pictureBitmap(width, height);
    void *bits = nullptr;
    const BitmapHandle bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) {
        SelectObject(dc.get(), originalFont);
        throw std::runtime_error("Out of memory for the text's image");
    }
    const HGDIOBJ originalBitmap = SelectObject(dc.get(), bitmap.get());
    const RECT all{0, 0, width, height};
    FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc.get(), OPAQUE);
    SetBkColor(dc.get(), RGB(255, 255, 255));
    // TColor is laid out as a COLORREF: red in the lowest byte.
    SetTextColor(dc.get(), color & 0xFFFFFF);
    ExtTextOutW(dc.get(), room, room, 0, nullptr, text.data(), UINT(text.size()), nullptr);
    GdiFlush();

    // The cells, and every pixel a glyph touched around them.
    const auto *pixels = static_cast<const std::uint32_t *>(bits);
    PixelRect reach{room, room, room + cells.cx, room + cells.cy};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] & 0xFFFFFF) != 0xFFFFFF)
                reach = reach.united({x, y, x + 1, y + 1});
        }
    }
    TextImage image{int(std::lround(cells.cx / pixelRatio)), reach.left - room, reach.top - room, reach.width(),
                    reach.height(), {}};
    image.pixels.reserve(std::size_t(reach.width()) * std::size_t(reach.height()));
    // GDI leaves the top byte 0; the picture's words have it set.
    for (int y = reach.top; y < reach.bottom; ++y) {
        for (int x = reach.left; x < reach.right; ++x)
            image.pixels.push_back(pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] | 0xFF000000u);
    }
    SelectObject(dc.get(), originalBitmap);
    SelectObject(dc.get(), originalFont);
    return image;
}
