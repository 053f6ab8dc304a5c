/*
 * Carries the picture from memory to the window: invalidateChanges marks what changed, and the
 * WM_PAINT that follows has paintPicture copy that part.
 */
#include "picturedib.h"

BITMAPINFO pictureBitmap(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height puts row 0 at the top; a positive one would show the picture upside down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

void paintPicture(HWND window, const PixelView &picture)
{
    PAINTSTRUCT painting{};
    // BeginPaint validates the update region even if nothing is copied below; otherwise WM_PAINT
    // would keep coming.
    const HDC dc = BeginPaint(window, &painting);
    const RECT &asked = painting.rcPaint;
    // A window larger than the picture may ask for more; unclipped, the copy would read past the
    // pixels.
    const PixelRect area =
        PixelRect{asked.left, asked.top, asked.right, asked.bottom}.intersected({0, 0, picture.width, picture.height});
    if (!area.isEmpty()) {
        // Only the rows asked for, as a bitmap of their own: a top-down
        // bitmap's source rows are then counted the one way there is.
        const BITMAPINFO rows = pictureBitmap(picture.width, area.height());
        // For an area of {10, 20, 50, 30} in a picture 200 wide, the pointer skips 20 * 200 words
        // and 10 rows are copied from column 10.
        SetDIBitsToDevice(dc, area.left, area.top, DWORD(area.width()), DWORD(area.height()), area.left, 0, 0,
                          UINT(area.height()), picture.pixels + std::size_t(area.top) * std::size_t(picture.width),
                          &rows, DIB_RGB_COLORS);
    }
    EndPaint(window, &painting);
}

void invalidateChanges(HWND window, Picture &picture)
{
    for (const PixelRect &change : picture.takeChanges()) {
        const RECT area{change.left, change.top, change.right, change.bottom};
        InvalidateRect(window, &area, FALSE);
    }
}
