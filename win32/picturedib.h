#pragma once

#include "picture.h"

#include <windows.h>

// The picture on a window. Its 0xFFRRGGBB words already are a top-down,
// 32-bit BI_RGB bitmap, so WM_PAINT copies them to the window as they lie,
// and what changed in the picture becomes the window's update region.

// A top-down, 32-bit BI_RGB bitmap of that size: the picture's layout.
BITMAPINFO pictureBitmap(int width, int height);
// Answers WM_PAINT: the part Windows asks for, straight from the pixels.
void paintPicture(HWND window, const PixelView &picture);
// Invalidates where the picture changed since its changes were last taken;
// Windows paints it once the message queue is empty.
void invalidateChanges(HWND window, Picture &picture);
