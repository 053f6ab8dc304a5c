/*
 * Copies tiles of the surface before they are drawn on and, at a take, compares the copies with
 * the surface to find what changed. keep() or touch() must therefore run before the pixels are
 * written, while the old values are still there. Large areas, or a surface of another size, set
 * m_allChanged instead, and the next take reports the whole surface. Each take ends the round:
 * copies and marks are dropped, and the next change calls the listener again.
 */
#include "changetracker.h"

#include <algorithm>
#include <cstring>

bool ChangeTracker::keep(const QRect &devicePixels, const QImage &surface)
{
    // Clipped here rather than with QRect's operator&, a call into Qt for each dot.
    const QRect area(QPoint(std::max(devicePixels.left(), 0), std::max(devicePixels.top(), 0)),
                     QPoint(std::min(devicePixels.right(), surface.width() - 1),
                            std::min(devicePixels.bottom(), surface.height() - 1)));
    // An area wholly outside ends up with its right below its left or its bottom below its top; so
    // does any area on a null surface, where width() - 1 is -1.
    if (area.isEmpty())
        return false;
    if (m_allChanged)
        return true;
    // A clear of the window, or a surface made since the last take:
    // comparing would cost more than showing it all.
    if (surface.size() != m_tiledSize
        || qint64(area.width()) * area.height() * 2 > qint64(surface.width()) * surface.height()) {
        // On a 320 by 240 surface this starts at 38401 pixels, just over half. Marks in m_isKept
        // may stay set here, as a take that finds m_allChanged rebuilds them all.
        m_kept.clear();
        m_keptPixels.clear();
        m_allChanged = true;
        return true;
    }
    for (int row = area.top() / TileSize; row <= area.bottom() / TileSize; ++row) {
        for (int column = area.left() / TileSize; column <= area.right() / TileSize; ++column) {
            // A step draws many times over the same tiles; each is kept as it
            // was before the first.
            const std::size_t tile = std::size_t(row) * std::size_t(tileColumns()) + std::size_t(column);
            if (!m_isKept[tile]) {
                m_isKept[tile] = true;
                keepTile(column, row, surface);
            }
        }
    }
    return true;
}

void ChangeTracker::touch(const QRect &devicePixels, const QImage &surface)
{
    if (keep(devicePixels, surface))
        beginChange();
}

void ChangeTracker::touchAll()
{
    m_kept.clear();
    m_keptPixels.clear();
    m_allChanged = true;
    beginChange();
}

void ChangeTracker::beginChange()
{
    if (m_changing)
        return;
    // Set before the listener runs, so that drawing from inside it does not call it again.
    m_changing = true;
    if (m_onChange)
        m_onChange();
}

QRegion ChangeTracker::takeChanged(const QImage &surface)
{
    QRegion changed;
    for (const QRect &part : takeChangedRects(surface))
        changed += part;
    return changed;
}

const std::vector<QRect> &ChangeTracker::takeChangedRects(const QImage &surface)
{
    m_changed.clear();
    if (m_allChanged || surface.size() != m_tiledSize) {
        // Comes first because tileColumns() counts from m_tiledSize. Both counts round up: a width
        // of 100 gives 7 columns, the last one 4 pixels wide.
        m_tiledSize = surface.size();
        m_isKept.assign(std::size_t(tileColumns()) * std::size_t((m_tiledSize.height() + TileSize - 1) / TileSize),
                        false);
        if (!surface.isNull())
            m_changed.push_back(surface.rect());
    } else {
        for (const KeptTile &tile : m_kept) {
            const QRect part = changedPart(tile, surface);
            if (!part.isEmpty())
                m_changed.push_back(part);
        }
        mergeNeighbours();
    }
    // Unmarks just the tiles that were kept rather than going through the whole surface, so it has
    // to come before m_kept is emptied.
    for (const KeptTile &tile : m_kept)
        m_isKept[std::size_t(tile.pixels.top() / TileSize) * std::size_t(tileColumns())
                 + std::size_t(tile.pixels.left() / TileSize)] = false;
    m_kept.clear();
    m_keptPixels.clear();
    m_allChanged = false;
    m_changing = false;
    return m_changed;
}

void ChangeTracker::keepTile(int column, int row, const QImage &surface)
{
    // Tiles at the right and bottom edges are cut short, and their rows are stored packed at the
    // cut width, without the surface's stride; changedPart() steps through them by the same width.
    const QRect pixels = QRect(column * TileSize, row * TileSize, TileSize, TileSize) & surface.rect();
    // An index rather than a pointer, since a later resize may move the storage.
    const std::size_t offset = m_keptPixels.size();
    const std::size_t width = std::size_t(pixels.width());
    m_kept.push_back({pixels, offset});
    m_keptPixels.resize(offset + width * std::size_t(pixels.height()));
    QRgb *to = m_keptPixels.data() + offset;
    const uchar *const bits = surface.constBits();
    const qsizetype stride = surface.bytesPerLine();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y, to += width)
        std::memcpy(to, reinterpret_cast<const QRgb *>(bits + y * stride) + pixels.left(), width * sizeof(QRgb));
}

// The smallest rectangle of the tile where the surface differs from what was kept.
QRect ChangeTracker::changedPart(const KeptTile &tile, const QImage &surface) const
{
    const QRect &area = tile.pixels;
    const uchar *const drawn = surface.constBits();
    const qsizetype drawnStride = surface.bytesPerLine();
    const std::size_t bytes = std::size_t(area.width()) * sizeof(QRgb);
    // Starts inside out, so the first differing row sets both sides; top stays -1 while no row
    // differs.
    int left = area.right() + 1, right = area.left() - 1, top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *was = m_keptPixels.data() + tile.offset + std::size_t(y - area.top()) * std::size_t(area.width());
        const auto *is = reinterpret_cast<const QRgb *>(drawn + y * drawnStride) + area.left();
        // Most rows of most tiles are drawn back as they were.
        if (std::memcmp(was, is, bytes) == 0)
            continue;
        int first = 0;
        // Neither this scan nor the one from the right needs a bound: memcmp has just found a
        // differing pixel in the row, and both stop there at the latest.
        while (was[first] == is[first])
            ++first;
        int last = area.width() - 1;
        while (was[last] == is[last])
            --last;
        left = std::min(left, area.left() + first);
        right = std::max(right, area.left() + last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// One change spread over neighbouring tiles goes to the window as one
// rectangle rather than as a request for each tile.
void ChangeTracker::mergeNeighbours()
{
    // Starts over after each merge, since the grown rectangle may now reach one that was already
    // passed over. It ends because every merge removes a rectangle.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < m_changed.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < m_changed.size() && !merged; ++j) {
                // Widened by a pixel so that touching counts: a part ending at x = 15 and one
                // starting at 16 share no pixel, yet become one. The union may take in unchanged
                // pixels between them.
                if (m_changed[i].adjusted(-1, -1, 1, 1).intersects(m_changed[j])) {
                    m_changed[i] |= m_changed[j];
                    m_changed.erase(m_changed.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
            }
        }
    }
}
