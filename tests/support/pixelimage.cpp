#include "pixelimage.h"

#include <algorithm>

PixelImage pixelsOf(Picture &picture, PixelLayout layout)
{
    return {picture.view().pixels, picture.pixelWidth(), picture.pixelHeight(), layout};
}

// Read byte by byte as the layout lays them out, so that a test does not
// take the layer's own conversion for granted.
TColor colorAt(const PixelImage &image, int x, int y)
{
    const std::uint32_t pixel = image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)];
    const std::uint32_t byte[] = {pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF, pixel >> 24};
    // Xrgb32 is blue, green, red, then a set top byte; Rgba8 red, green, blue, alpha.
    const bool xrgb = image.layout == PixelLayout::Xrgb32;
    if (byte[3] != 0xFF)
        return NoColor;
    const std::uint32_t red = xrgb ? byte[2] : byte[0], green = byte[1], blue = xrgb ? byte[0] : byte[2];
    return blue << 16 | green << 8 | red;
}

int countOf(const PixelImage &image, TColor color)
{
    int found = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            found += colorAt(image, x, y) == color;
    }
    return found;
}

PixelRect extentOf(const PixelImage &image, TColor color)
{
    PixelRect area{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (colorAt(image, x, y) != color)
                continue;
            area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1),
                    std::max(area.bottom, y + 1)};
        }
    }
    return area.isEmpty() ? PixelRect{} : area;
}

bool isAllWhite(const PixelImage &image)
{
    return image.width > 0 && image.height > 0 && countOf(image, clWhite) == image.width * image.height;
}
