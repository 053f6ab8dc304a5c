#pragma once

#include <QImage>
#include <QRect>

#include <cstring>

// Copies these device pixels from one image of 32-bit pixels to another of
// the same layout, row by row; the rectangle must lie inside both.
inline void copyPixels(QImage &to, const QImage &from, const QRect &pixels)
{
    uchar *const target = to.bits();
    const uchar *const source = from.constBits();
    const qsizetype targetStride = to.bytesPerLine(), sourceStride = from.bytesPerLine();
    const std::size_t offset = std::size_t(pixels.left()) * sizeof(QRgb);
    const std::size_t bytes = std::size_t(pixels.width()) * sizeof(QRgb);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        std::memcpy(target + y * targetStride + offset, source + y * sourceStride + offset, bytes);
}
