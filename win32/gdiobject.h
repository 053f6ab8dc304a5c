#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// Owners for GDI handles, so that none leaks on an early return or an error.
struct GdiObjectDeleter
{
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DeviceContextDeleter
{
    void operator()(HDC dc) const { DeleteDC(dc); }
};

using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using BitmapHandle = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectDeleter>;
using MemoryDC = std::unique_ptr<std::remove_pointer_t<HDC>, DeviceContextDeleter>;
