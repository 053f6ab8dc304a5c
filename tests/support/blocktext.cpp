/*
 * Makes a text image of one solid colour, its advance in unscaled game pixels and its pixel size
 * scaled.
 */
#include "blocktext.h"

#include "windowgeometry.h"

TextImage blockText(const std::string &text, double scale, PixelLayout layout)
{
    const int advance = BlockCharacterWidth * int(text.size());
    TextImage image{advance, 0, 0, toScreenPixels(advance, scale), toScreenPixels(BlockTextHeight, scale), {}};
    // Uses the scaled sizes set just above.
    image.pixels.assign(std::size_t(image.pixelWidth) * std::size_t(image.pixelHeight),
                        toPixel(BlockTextColor, layout));
    return image;
}
