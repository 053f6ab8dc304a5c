#pragma once

#include "picturedib.h"

#include <windows.h>

#include <cstdint>
#include <vector>

// What a window shows, read back from its client area once it has painted
// what it was asked to.
inline COLORREF shownAt(HWND window, int x, int y)
{
    UpdateWindow(window);
    const HDC dc = GetDC(window);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return color;
}

// The whole client area, as 0xRRGGBB words, row after row from the top.
inline std::vector<std::uint32_t> shownPixels(HWND window, int width, int height)
{
    UpdateWindow(window);
    const BITMAPINFO info = pictureBitmap(width, height);
    void *bits = nullptr;
    const HDC windowDc = GetDC(window);
    const HDC copyDc = CreateCompatibleDC(windowDc);
    const HBITMAP copy = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ before = SelectObject(copyDc, copy);
    BitBlt(copyDc, 0, 0, width, height, windowDc, 0, 0, SRCCOPY);
    GdiFlush();
    std::vector<std::uint32_t> pixels(static_cast<const std::uint32_t *>(bits),
                                      static_cast<const std::uint32_t *>(bits) + std::size_t(width) * std::size_t(height));
    for (std::uint32_t &pixel : pixels)
        pixel &= 0xFFFFFF;
    SelectObject(copyDc, before);
    DeleteObject(copy);
    DeleteDC(copyDc);
    ReleaseDC(window, windowDc);
    return pixels;
}
