/*
 * Turns pen, rectangle and text calls into 32-bit pixels, and records the calls in m_kept so that
 * a new pixel ratio can replay them. Lines, rectangles and texts follow one order: record the
 * call, announce the area to m_changes, paint, tell the listener. The area must be announced
 * first, because m_changes copies the old pixels from the buffer. Until makePixels has run,
 * drawing moves the pen but neither records nor paints. takeChanges ends a round and lets the
 * listener be called again.
 */
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Picture::Picture(PixelLayout layout)
    : m_layout(layout)
    , m_penPixel(toPixel(clBlack, layout))
{
}

void Picture::resize(const PictureSize &size)
{
    PictureSize fitting = size;
    // The pixel sizes are converted to std::size_t for the buffer, where a negative one would
    // become huge.
    fitting.pixelWidth = std::max(size.pixelWidth, 0);
    fitting.pixelHeight = std::max(size.pixelHeight, 0);
    if (fitting == m_size)
        return;
    m_kept.cutTo(fitting.width, fitting.height);
    const bool rescaled = fitting.pixelRatio != m_size.pixelRatio;
    // disc() looks a shape up by pen width alone, so shapes made for the old ratio would otherwise
    // be found and used.
    if (rescaled)
        m_discs.clear();
    // Without pixels only the size is stored; makePixels allocates from it later.
    if (!hasPixels()) {
        m_size = fitting;
        return;
    }
    // First: the layer's text drawing may fail half way through, and what
    // was drawn is shown all the same.
    m_changes.changeAll();
    // The listener runs here while size and pixels are still the old ones, so one that took the
    // changes at once would get the old picture.
    notifyChange();
    if (rescaled) {
        // Set before the replay, which takes the buffer size, the clips and the scale from m_size.
        m_size = fitting;
        drawKeptCallsAnew();
    } else {
        // The other way round here: keptInPlace reads the old rows by the old m_size, so the new
        // size is stored only afterwards.
        m_pixels = keptInPlace(fitting);
        m_size = fitting;
    }
}

std::vector<std::uint32_t> Picture::keptInPlace(const PictureSize &size) const
{
    std::vector<std::uint32_t> pixels(std::size_t(size.pixelWidth) * std::size_t(size.pixelHeight),
                                      toPixel(clWhite, m_layout));
    // Row by row, because the two buffers differ in row length. From 100 by 50 to 80 by 60, 80
    // pixels of each of 50 rows are copied and the last 10 rows stay white.
    const int width = std::min(size.pixelWidth, m_size.pixelWidth);
    for (int y = 0; y < std::min(size.pixelHeight, m_size.pixelHeight); ++y) {
        const auto from = m_pixels.begin() + std::ptrdiff_t(y) * m_size.pixelWidth;
        std::copy(from, from + width, pixels.begin() + std::ptrdiff_t(y) * size.pixelWidth);
    }
    return pixels;
}

// Paints without announcing areas to m_changes, which resize has already marked as wholly changed.
// The pen's position, colour and width are left alone, as each call carries its own.
void Picture::drawKeptCallsAnew()
{
    m_pixels.assign(std::size_t(m_size.pixelWidth) * std::size_t(m_size.pixelHeight), toPixel(clWhite, m_layout));
    m_kept.forEach([this](const KeptCall &call) {
        const PixelRect clip = clipOf(call);
        switch (call.kind) {
        case KeptCall::Kind::Line:
            paintLine(disc(call.penWidth), call.from, call.to, toPixel(call.color, m_layout), clip);
            break;
        case KeptCall::Kind::Rectangle:
            paintRectangle(
                outlinedRectangle(call.from.x, call.from.y, call.to.x, call.to.y, call.penWidth, m_size.pixelRatio),
                toPixel(call.color, m_layout), clip);
            break;
        case KeptCall::Kind::Text:
            // The drawer may have been withdrawn; a text then stays in m_kept but is missing from
            // these pixels.
            if (m_drawText)
                paintText(call.to.x, call.to.y, m_drawText(call.text, call.color, m_size.pixelRatio), clip);
            break;
        }
    });
}

// A call drawn on a picture as large as this one reaches all of its pixels,
// as many as the layer gave it; a smaller one ends where its size comes to
// at this pixel ratio, as it would had it been drawn at it.
PixelRect Picture::clipOf(const KeptCall &call) const
{
    // At ratio 1.5 a picture 100 wide may have been given 151 pixels: a call clipped at 100
    // reaches all 151, where rounding would stop at 150, and one clipped at 80 ends at 120.
    const int right = call.clipWidth >= m_size.width ? m_size.pixelWidth
                                                     : toScreenPixels(call.clipWidth, m_size.pixelRatio);
    const int bottom = call.clipHeight >= m_size.height ? m_size.pixelHeight
                                                        : toScreenPixels(call.clipHeight, m_size.pixelRatio);
    // paintDot and fill index the buffer by this clip with no further check, so it must not exceed
    // the picture.
    return {0, 0, std::min(right, m_size.pixelWidth), std::min(bottom, m_size.pixelHeight)};
}

void Picture::makePixels()
{
    if (hasPixels())
        return;
    // The listener is not told; the whole picture waits for the next takeChanges.
    m_made = true;
    m_pixels.assign(std::size_t(m_size.pixelWidth) * std::size_t(m_size.pixelHeight), toPixel(clWhite, m_layout));
    m_changes.changeAll();
}

void Picture::clear()
{
    m_kept.clear();
    if (!hasPixels())
        return;
    std::fill(m_pixels.begin(), m_pixels.end(), toPixel(clWhite, m_layout));
    // changeAll copies no pixels, so unlike keep it may follow the painting.
    m_changes.changeAll();
    notifyChange();
}

void Picture::lineTo(int x, int y)
{
    const PixelPoint from = m_penPosition, to{x, y};
    // The pen moves even when there are no pixels, so that a later line starts in the right place.
    m_penPosition = to;
    if (!hasPixels())
        return;
    const int penWidth = std::max(m_penWidth, 1);
    if (from == to) {
        m_kept.keepDot(to, penWidth, m_penColor, m_size.width, m_size.height);
    } else {
        KeptCall line;
        line.color = m_penColor;
        line.penWidth = penWidth;
        line.from = from;
        line.to = to;
        line.clipWidth = m_size.width;
        line.clipHeight = m_size.height;
        m_kept.keep(std::move(line));
    }
    const DiscShape &shape = disc(penWidth);
    const PixelPoint last = shape.anchor(x, y);
    // The box round the two end dots also holds the dots between them. Its tiles are saved here,
    // before the first dot is painted.
    m_changes.keep(shape.bounds(shape.anchor(from.x, from.y)).united(shape.bounds(last)), view());
    const bool anyChanged = from == to ? paintDot(shape, last, m_penPixel, whole())
                                       : paintLine(shape, from, to, m_penPixel, whole());
    // A dot painted over one of its own colour, as the food is on most
    // steps, is no change.
    if (anyChanged)
        notifyChange();
}

// The reference points into m_discs and may go stale when a later call adds a shape, so use it
// before asking for another width.
const DiscShape &Picture::disc(int penWidth)
{
    const auto found = std::find_if(m_discs.begin(), m_discs.end(),
                                    [penWidth](const DiscShape &shape) { return shape.penWidth() == penWidth; });
    if (found != m_discs.end())
        return *found;
    m_discs.emplace_back(penWidth, m_size.pixelRatio);
    return m_discs.back();
}

// A dot at every pixel on its way, as a round pen sweeps it.
bool Picture::paintLine(const DiscShape &shape, PixelPoint from, PixelPoint to, std::uint32_t pixel,
                        const PixelRect &clip)
{
    // The end dot is painted first and the loop stops one step short of it. The step count is the
    // longer of the two distances, so neither axis moves more than a pixel at a time: from (0, 0)
    // to (4, 2) the loop paints (0, 0), (1, 1), (2, 1) and (3, 2). With equal ends it does not
    // run, so nothing divides by zero.
    bool anyChanged = paintDot(shape, shape.anchor(to.x, to.y), pixel, clip);
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int step = 0; step < steps; ++step) {
        const double along = double(step) / steps;
        // The |= has no short circuit; with || the dots after the first change would not be
        // painted.
        anyChanged |= paintDot(shape,
                               shape.anchor(from.x + int(std::lround((to.x - from.x) * along)),
                                            from.y + int(std::lround((to.y - from.y) * along))),
                               pixel, clip);
    }
    return anyChanged;
}

bool Picture::paintDot(const DiscShape &shape, PixelPoint anchor, std::uint32_t pixel, const PixelRect &clip)
{
    bool anyChanged = false;
    // Most dots lie wholly inside and need no cutting, row by row.
    const bool inside = clip.contains(shape.bounds(anchor));
    shape.forEachRow(anchor, [&](const PixelRow &row) {
        if (!inside && (row.y < clip.top || row.y >= clip.bottom))
            return;
        std::uint32_t *line = m_pixels.data() + std::size_t(row.y) * std::size_t(m_size.pixelWidth);
        // A row already in the pen's colour is left as it is.
        int column = inside ? row.left : std::max(row.left, clip.left);
        const int right = inside ? row.right : std::min(row.right, clip.right);
        while (column < right && line[column] == pixel)
            ++column;
        // A row cut away wholly can have column beyond right, as with 3 and 2; the max below then
        // makes the range empty instead of reversed.
        anyChanged |= column < right;
        std::fill(line + column, line + std::max(column, right), pixel);
    });
    return anyChanged;
}

void Picture::rectangle(int x1, int y1, int x2, int y2)
{
    if (!hasPixels())
        return;
    // In the game's pixels: what it paints at every scale.
    const OutlinedRectangle drawn = outlinedRectangle(x1, y1, x2, y2, m_penWidth, 1.0);
    if (drawn.outline.isEmpty())
        return;
    // Older calls may go only if the outline covers the picture both in the game's pixels and in
    // the screen's, since rounding can make the two differ at an edge.
    const OutlinedRectangle painted = outlinedRectangle(x1, y1, x2, y2, m_penWidth, m_size.pixelRatio);
    // What it paints over can no longer be seen at any scale.
    if (drawn.outline.contains({0, 0, m_size.width, m_size.height}) && painted.outline.contains(whole()))
        m_kept.clear();
    KeptCall call;
    call.kind = KeptCall::Kind::Rectangle;
    call.color = m_penColor;
    call.penWidth = m_penWidth;
    call.from = {x1, y1};
    call.to = {x2, y2};
    call.clipWidth = m_size.width;
    call.clipHeight = m_size.height;
    m_kept.keep(std::move(call));
    // The call is kept already: a rectangle that paints nothing at this ratio may show at another.
    if (painted.outline.isEmpty())
        return;
    m_changes.keep(painted.outline, view());
    paintRectangle(painted, m_penPixel, whole());
    notifyChange();
}

// Outlined with the pen, filled with the white brush, the window's colour.
void Picture::paintRectangle(const OutlinedRectangle &painted, std::uint32_t pixel, const PixelRect &clip)
{
    // The outline is filled as a solid block and the inside painted over it, so the order matters.
    fill(painted.outline, pixel, clip);
    fill(painted.inside, toPixel(clWhite, m_layout), clip);
}

void Picture::textOut(int x, int y, const std::string &text, TColor color)
{
    // The image is needed even without pixels, for its advance: a text at x 10 that advances 24
    // leaves the pen at 34. Without a drawer the advance is 0.
    const TextImage image = m_drawText ? m_drawText(text, color, m_size.pixelRatio) : TextImage{};
    m_penPosition = {x + image.advance, y};
    if (!hasPixels())
        return;
    KeptCall call;
    call.kind = KeptCall::Kind::Text;
    call.color = color;
    call.to = {x, y};
    call.clipWidth = m_size.width;
    call.clipHeight = m_size.height;
    call.text = text;
    m_kept.keep(std::move(call));
    const PixelRect area = textArea(x, y, image, whole());
    if (area.isEmpty())
        return;
    m_changes.keep(area, view());
    paintText(x, y, image, whole());
    notifyChange();
}

PixelRect Picture::textArea(int x, int y, const TextImage &text, const PixelRect &clip) const
{
    const int left = toScreenPixels(x, m_size.pixelRatio) + text.left, top = toScreenPixels(y, m_size.pixelRatio) + text.top;
    return PixelRect{left, top, left + text.pixelWidth, top + text.pixelHeight}.intersected(clip);
}

void Picture::paintText(int x, int y, const TextImage &text, const PixelRect &clip)
{
    const PixelRect area = textArea(x, y, text, clip);
    if (area.isEmpty())
        return;
    // The uncut corner, which locates the visible part within the image: with left at -3 and the
    // area starting at 0, three pixels of each image row are skipped.
    const int left = toScreenPixels(x, m_size.pixelRatio) + text.left, top = toScreenPixels(y, m_size.pixelRatio) + text.top;
    for (int row = area.top; row < area.bottom; ++row) {
        const auto from = text.pixels.begin() + std::ptrdiff_t(row - top) * text.pixelWidth + (area.left - left);
        std::copy(from, from + area.width(), m_pixels.begin() + std::ptrdiff_t(row) * m_size.pixelWidth + area.left);
    }
}

void Picture::fill(PixelRect area, std::uint32_t pixel, const PixelRect &clip)
{
    area = area.intersected(clip);
    if (area.isEmpty())
        return;
    for (int row = area.top; row < area.bottom; ++row) {
        const auto start = m_pixels.begin() + std::ptrdiff_t(row) * m_size.pixelWidth;
        std::fill(start + area.left, start + area.right, pixel);
    }
}

void Picture::notifyChange()
{
    if (m_changing)
        return;
    // Raised before the call, so that a listener which takes the changes at once lowers it again
    // for good.
    m_changing = true;
    if (m_onChange)
        m_onChange();
}

const std::vector<PixelRect> &Picture::takeChanges()
{
    m_changing = false;
    return m_changes.take(view());
}
