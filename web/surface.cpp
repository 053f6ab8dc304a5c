/*
 * Paints dots, rectangles and text into a pixel buffer and remembers which part of it changed.
 * Coordinates arrive in the game's pixels and are scaled to the screen's for painting. The drawing
 * calls paint first and then report their area through touch, which widens one rectangle until
 * takeChangedArea hands it out and empties it. What reaches past the buffer is cut off.
 */
#include "surface.h"

#include "disc.h"
#include "outlinedrectangle.h"
#include "windowgeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::uint32_t White = Surface::toPixel(clWhite);

// An empty area must not count, or its corner would stretch the union to a place where nothing
// changed.
PixelRect unite(const PixelRect &a, const PixelRect &b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// An area wholly outside would come out with crossed edges, so it becomes the plain empty
// rectangle.
PixelRect cut(const PixelRect &area, int width, int height)
{
    const PixelRect inside{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, width),
                           std::min(area.bottom, height)};
    return inside.isEmpty() ? PixelRect{} : inside;
}

} // namespace

void Surface::resize(const PictureSize &size)
{
    const int pixelWidth = std::max(size.pixelWidth, 0);
    const int pixelHeight = std::max(size.pixelHeight, 0);
    const double scale = size.scale;
    // Set before the early return, since the game's size can change while the pixels and the scale
    // do not.
    m_width = std::max(size.width, 0);
    m_height = std::max(size.height, 0);
    if (pixelWidth == m_pixelWidth && pixelHeight == m_pixelHeight && scale == m_scale)
        return;
    std::vector<std::uint32_t> resized(std::size_t(pixelWidth) * std::size_t(pixelHeight), White);
    // Copied row by row from the top left, because old and new rows may differ in length.
    if (scale == m_scale) {
        const int rows = std::min(pixelHeight, m_pixelHeight);
        const int columns = std::min(pixelWidth, m_pixelWidth);
        for (int y = 0; y < rows; ++y) {
            const auto from = m_pixels.begin() + std::ptrdiff_t(y) * m_pixelWidth;
            std::copy(from, from + columns, resized.begin() + std::ptrdiff_t(y) * pixelWidth);
        }
    }
    m_pixels = std::move(resized);
    m_pixelWidth = pixelWidth;
    m_pixelHeight = pixelHeight;
    m_scale = scale;
    // Replaces the old area, which could reach past a picture that has shrunk.
    m_changed = {0, 0, pixelWidth, pixelHeight};
}

void Surface::clear()
{
    fill({0, 0, m_pixelWidth, m_pixelHeight}, White);
    touch({0, 0, m_pixelWidth, m_pixelHeight});
}

// The caller keeps x and y inside the picture, as the index is not checked; the mask drops the
// alpha byte.
TColor Surface::pixel(int x, int y) const
{
    return m_pixels[std::size_t(y) * std::size_t(m_pixelWidth) + std::size_t(x)] & 0xFFFFFFu;
}

PixelRect Surface::takeChangedArea()
{
    const PixelRect changed = m_changed;
    m_changed = {};
    return changed;
}

// The game draws only dots, lines of no length; a longer line is a dot at
// every pixel on its way, as a round pen sweeps it.
void Surface::lineTo(int x, int y)
{
    const PixelPoint from = m_penPosition;
    const int stepsX = std::abs(x - from.x), stepsY = std::abs(y - from.y);
    const int steps = std::max(stepsX, stepsY);
    // Steps along the longer axis, so no pixel of it is skipped: from (0, 0) to (4, 2) the dots
    // fall on (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2). With no length there is one step, and the
    // division by zero is avoided.
    for (int step = 0; step <= steps; ++step) {
        const double along = steps == 0 ? 0.0 : double(step) / steps;
        paintDot(from.x + int(std::lround((x - from.x) * along)), from.y + int(std::lround((y - from.y) * along)));
    }
    m_penPosition = {x, y};
    touch(toScreenPixels(lineArea(from, {x, y}, m_penWidth), m_scale));
}

void Surface::paintDot(int x, int y)
{
    for (const PixelRow &row : discRows(x, y, m_penWidth, m_scale))
        fill({row.left, row.y, row.right, row.y + 1}, m_penPixel);
}

// The brush is white, the window's colour, and never changes.
void Surface::rectangle(int x1, int y1, int x2, int y2)
{
    const OutlinedRectangle painted = outlinedRectangle(x1, y1, x2, y2, m_penWidth, m_scale);
    fill(painted.outline, m_penPixel);
    // After the outline, whose fill covers the inside too.
    fill(painted.inside, White);
    touch(painted.outline);
}

void Surface::textOut(int x, int y, const TextImage &text)
{
    const int left = toScreenPixels(x, m_scale), top = toScreenPixels(y, m_scale);
    const PixelRect area = cut({left, top, left + text.pixelWidth, top + text.pixelHeight}, m_pixelWidth,
                               m_pixelHeight);
    for (int row = area.top; row < area.bottom; ++row) {
        // Skips what was cut off: with left at -3, area.left is 0 and each row is read from its
        // fourth pixel.
        const auto from = text.pixels.begin() + std::ptrdiff_t(row - top) * text.pixelWidth + (area.left - left);
        std::copy(from, from + area.width(), m_pixels.begin() + std::ptrdiff_t(row) * m_pixelWidth + area.left);
    }
    m_penPosition = {x + text.advance, y};
    touch(area);
}

void Surface::fill(PixelRect area, std::uint32_t pixel)
{
    area = cut(area, m_pixelWidth, m_pixelHeight);
    for (int row = area.top; row < area.bottom; ++row) {
        const auto start = m_pixels.begin() + std::ptrdiff_t(row) * m_pixelWidth;
        std::fill(start + area.left, start + area.right, pixel);
    }
}

void Surface::touch(const PixelRect &area)
{
    m_changed = unite(m_changed, cut(area, m_pixelWidth, m_pixelHeight));
}
