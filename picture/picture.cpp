#include "picture.h"

#include "outlinedrectangle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

PixelRect unite(const PixelRect &a, const PixelRect &b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace

Picture::Picture(PixelLayout layout)
    : m_layout(layout)
    , m_penPixel(toPixel(clBlack, layout))
{
}

void Picture::resize(const PictureSize &size)
{
    PictureSize fitting = size;
    fitting.pixelWidth = std::max(size.pixelWidth, 0);
    fitting.pixelHeight = std::max(size.pixelHeight, 0);
    if (fitting == m_size)
        return;
    if (fitting.scale != m_size.scale)
        m_discs.clear();
    if (hasPixels()) {
        m_pixels = scaledTo(fitting);
        m_changes.changeAll();
        changed();
    }
    m_size = fitting;
}

// Each new pixel takes the old one under its centre; where the old picture
// does not reach, it is white.
std::vector<std::uint32_t> Picture::scaledTo(const PictureSize &size) const
{
    const std::uint32_t white = toPixel(clWhite, m_layout);
    std::vector<std::uint32_t> resized(std::size_t(size.pixelWidth) * std::size_t(size.pixelHeight), white);
    const double toOld = m_size.scale / size.scale;
    for (int y = 0; y < size.pixelHeight; ++y) {
        const int oldY = size.scale == m_size.scale ? y : int((y + 0.5) * toOld);
        if (oldY >= m_size.pixelHeight)
            break;
        const std::uint32_t *from = m_pixels.data() + std::size_t(oldY) * std::size_t(m_size.pixelWidth);
        std::uint32_t *to = resized.data() + std::size_t(y) * std::size_t(size.pixelWidth);
        if (size.scale == m_size.scale) {
            std::copy(from, from + std::min(size.pixelWidth, m_size.pixelWidth), to);
            continue;
        }
        for (int x = 0; x < size.pixelWidth; ++x) {
            const int oldX = int((x + 0.5) * toOld);
            if (oldX >= m_size.pixelWidth)
                break;
            to[x] = from[oldX];
        }
    }
    return resized;
}

const std::uint32_t *Picture::pixels()
{
    if (!hasPixels()) {
        m_made = true;
        m_pixels.assign(std::size_t(m_size.pixelWidth) * std::size_t(m_size.pixelHeight),
                        toPixel(clWhite, m_layout));
        // The layer shows the new picture whole, as it shows any it is asked
        // to repaint from.
        m_changes.take(view());
    }
    return m_pixels.data();
}

void Picture::clear()
{
    if (!hasPixels())
        return;
    std::fill(m_pixels.begin(), m_pixels.end(), toPixel(clWhite, m_layout));
    m_changes.changeAll();
    changed();
}

void Picture::lineTo(int x, int y)
{
    const PixelPoint from = m_penPosition;
    m_penPosition = {x, y};
    if (!hasPixels())
        return;
    const DiscShape &shape = disc();
    const PixelPoint first = shape.anchor(from.x, from.y), last = shape.anchor(x, y);
    const PixelRect firstCovered = shape.bounds(first), lastCovered = shape.bounds(last);
    m_changes.keep(unite(firstCovered, lastCovered), view());
    bool anyChanged = paintDot(shape, last, lastCovered);
    const int steps = std::max(std::abs(x - from.x), std::abs(y - from.y));
    for (int step = 0; step < steps; ++step) {
        const double along = double(step) / steps;
        const PixelPoint anchor = shape.anchor(from.x + int(std::lround((x - from.x) * along)),
                                               from.y + int(std::lround((y - from.y) * along)));
        anyChanged |= paintDot(shape, anchor, shape.bounds(anchor));
    }
    // A dot painted over one of its own colour, as the food is on most
    // steps, is no change.
    if (anyChanged)
        changed();
}

const DiscShape &Picture::disc()
{
    const int width = std::max(m_penWidth, 1);
    const auto found = std::find_if(m_discs.begin(), m_discs.end(),
                                    [width](const DiscShape &shape) { return shape.penWidth() == width; });
    if (found != m_discs.end())
        return *found;
    m_discs.emplace_back(width, m_size.scale);
    return m_discs.back();
}

bool Picture::paintDot(const DiscShape &shape, PixelPoint anchor, const PixelRect &covered)
{
    bool anyChanged = false;
    const int width = m_size.pixelWidth, height = m_size.pixelHeight;
    // Most dots lie wholly inside and need no cutting, row by row.
    const bool inside = covered.left >= 0 && covered.top >= 0 && covered.right <= width && covered.bottom <= height;
    shape.forEachRow(anchor, [&](const PixelRow &row) {
        if (!inside && (row.y < 0 || row.y >= height))
            return;
        std::uint32_t *line = m_pixels.data() + std::size_t(row.y) * std::size_t(width);
        // A row already in the pen's colour is left as it is.
        int column = inside ? row.left : std::max(row.left, 0);
        const int right = inside ? row.right : std::min(row.right, width);
        while (column < right && line[column] == m_penPixel)
            ++column;
        anyChanged |= column < right;
        std::fill(line + column, line + std::max(column, right), m_penPixel);
    });
    return anyChanged;
}

void Picture::rectangle(int x1, int y1, int x2, int y2)
{
    if (!hasPixels())
        return;
    const OutlinedRectangle painted = outlinedRectangle(x1, y1, x2, y2, m_penWidth, m_size.scale);
    if (painted.outline.isEmpty())
        return;
    m_changes.keep(painted.outline, view());
    fill(painted.outline, m_penPixel);
    fill(painted.inside, toPixel(clWhite, m_layout));
    changed();
}

void Picture::textOut(int x, int y, const TextImage &text)
{
    m_penPosition = {x + text.advance, y};
    if (!hasPixels())
        return;
    const int left = toScreenPixels(x, m_size.scale) + text.left, top = toScreenPixels(y, m_size.scale) + text.top;
    const PixelRect image{left, top, left + text.pixelWidth, top + text.pixelHeight};
    const PixelRect area{std::max(image.left, 0), std::max(image.top, 0), std::min(image.right, m_size.pixelWidth),
                         std::min(image.bottom, m_size.pixelHeight)};
    if (area.isEmpty())
        return;
    m_changes.keep(area, view());
    for (int row = area.top; row < area.bottom; ++row) {
        const auto from = text.pixels.begin() + std::ptrdiff_t(row - top) * text.pixelWidth + (area.left - left);
        std::copy(from, from + area.width(),
                  m_pixels.begin() + std::ptrdiff_t(row) * m_size.pixelWidth + area.left);
    }
    changed();
}

void Picture::fill(PixelRect area, std::uint32_t pixel)
{
    area = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, m_size.pixelWidth),
            std::min(area.bottom, m_size.pixelHeight)};
    for (int row = area.top; row < area.bottom; ++row) {
        const auto start = m_pixels.begin() + std::ptrdiff_t(row) * m_size.pixelWidth;
        std::fill(start + area.left, start + area.right, pixel);
    }
}

void Picture::changed()
{
    if (m_changing)
        return;
    m_changing = true;
    if (m_onChange)
        m_onChange();
}

const std::vector<PixelRect> &Picture::takeChanges()
{
    m_changing = false;
    return m_changes.take(view());
}
