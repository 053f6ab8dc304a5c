/*
 * Finds what changed between two takes by saving 16 by 16 tiles before they are drawn on and
 * comparing only those. keep must therefore run before the drawing it announces, while changeAll
 * stops the saving until the next take. take compares, joins touching rectangles, forgets the
 * saved tiles and lays out new ones if the size differs. A flag in m_isKept is set exactly while
 * its tile is listed in m_kept.
 */
#include "pixelchanges.h"

#include <algorithm>
#include <cstring>

void PixelChanges::keep(const PixelRect &area, const PixelView &picture)
{
    if (m_allChanged)
        return;
    const PixelRect inside = area.intersected({0, 0, picture.width, picture.height});
    if (inside.isEmpty())
        return;
    // A picture not tiled as it was last taken, or a drawing over most of
    // it: comparing would cost more than showing it all.
    if (picture.width != m_tiledWidth || picture.height != m_tiledHeight
        || std::int64_t(inside.width()) * inside.height() * 2 > std::int64_t(picture.width) * picture.height) {
        // In a picture of 100 by 100, an area of 50 by 100 is still compared, while one of 51 by
        // 100 marks everything.
        changeAll();
        return;
    }
    // The edges lie outside the area, hence the - 1: rows 10 to 32 touch tiles 0 and 1, not 2.
    for (int row = inside.top / TileSize; row <= (inside.bottom - 1) / TileSize; ++row) {
        for (int column = inside.left / TileSize; column <= (inside.right - 1) / TileSize; ++column) {
            // A step draws many times over the same tiles; each is kept as it
            // was before the first.
            const std::size_t tile = std::size_t(row) * std::size_t(tileColumns()) + std::size_t(column);
            if (!m_isKept[tile]) {
                m_isKept[tile] = true;
                keepTile(column, row, picture);
            }
        }
    }
}

void PixelChanges::changeAll()
{
    forgetKept();
    m_allChanged = true;
}

void PixelChanges::forgetKept()
{
    // Only flags of listed tiles can be set, so this avoids sweeping them all. It must come before
    // the list is emptied.
    for (const KeptTile &tile : m_kept)
        m_isKept[std::size_t(tile.pixels.top / TileSize) * std::size_t(tileColumns())
                 + std::size_t(tile.pixels.left / TileSize)] = false;
    m_kept.clear();
    m_keptPixels.clear();
}

const std::vector<PixelRect> &PixelChanges::take(const PixelView &picture)
{
    m_changed.clear();
    if (m_allChanged) {
        if (picture.width > 0 && picture.height > 0)
            m_changed.push_back({0, 0, picture.width, picture.height});
    } else {
        for (const KeptTile &tile : m_kept) {
            const PixelRect part = changedPart(tile, picture);
            if (!part.isEmpty())
                m_changed.push_back(part);
        }
        mergeNeighbours();
    }
    forgetKept();
    m_allChanged = false;
    if (picture.width != m_tiledWidth || picture.height != m_tiledHeight) {
        m_tiledWidth = picture.width;
        m_tiledHeight = picture.height;
        // Rounded up, so that a partial tile at the edge counts: a width of 100 gives 7 columns,
        // the last 4 pixels wide.
        m_isKept.assign(std::size_t(tileColumns()) * std::size_t((m_tiledHeight + TileSize - 1) / TileSize), false);
    }
    return m_changed;
}

void PixelChanges::keepTile(int column, int row, const PixelView &picture)
{
    const PixelRect pixels{column * TileSize, row * TileSize, std::min((column + 1) * TileSize, picture.width),
                           std::min((row + 1) * TileSize, picture.height)};
    const std::size_t offset = m_keptPixels.size();
    const std::size_t width = std::size_t(pixels.width());
    // An offset rather than a pointer, because growing m_keptPixels may move its storage.
    m_kept.push_back({pixels, offset});
    m_keptPixels.resize(offset + width * std::size_t(pixels.height()));
    std::uint32_t *to = m_keptPixels.data() + offset;
    for (int y = pixels.top; y < pixels.bottom; ++y, to += width)
        std::memcpy(to, picture.pixels + std::size_t(y) * std::size_t(picture.width) + std::size_t(pixels.left),
                    width * sizeof(std::uint32_t));
}

// The smallest rectangle of the tile where the picture differs from what was kept.
PixelRect PixelChanges::changedPart(const KeptTile &tile, const PixelView &picture) const
{
    const PixelRect &area = tile.pixels;
    const std::size_t width = std::size_t(area.width());
    // The edges start crossed over, so the first differing row sets both; top at -1 means no
    // difference yet.
    int left = area.right, right = area.left, top = -1, bottom = -1;
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t *was = m_keptPixels.data() + tile.offset + std::size_t(y - area.top) * width;
        const std::uint32_t *is = picture.pixels + std::size_t(y) * std::size_t(picture.width) + std::size_t(area.left);
        // Most rows of most tiles are drawn back as they were.
        if (std::memcmp(was, is, width * sizeof(std::uint32_t)) == 0)
            continue;
        // Neither search needs a bound, since memcmp has just shown that the row holds a
        // difference.
        int first = 0;
        while (was[first] == is[first])
            ++first;
        int last = int(width) - 1;
        while (was[last] == is[last])
            --last;
        left = std::min(left, area.left + first);
        right = std::max(right, area.left + last + 1);
        if (top < 0)
            top = y;
        bottom = y + 1;
    }
    if (top < 0)
        return {};
    return {left, top, right, bottom};
}

// One change spread over neighbouring tiles goes to the window as one
// rectangle rather than as one for each tile.
void PixelChanges::mergeNeighbours()
{
    const auto touching = [](const PixelRect &a, const PixelRect &b) {
        // With <= rectangles that merely share an edge or a corner count too, as when one ends at
        // 16 and the next starts there.
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    };
    bool merged = true;
    // A joined rectangle may now touch one already passed over, so the search starts again after
    // each merge. It ends because every merge shortens the list by one.
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < m_changed.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < m_changed.size() && !merged; ++j) {
                if (touching(m_changed[i], m_changed[j])) {
                    m_changed[i] = m_changed[i].united(m_changed[j]);
                    m_changed.erase(m_changed.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
            }
        }
    }
}
