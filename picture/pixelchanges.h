#pragma once

#include "pixelrect.h"
#include "pixelview.h"

#include <cstdint>
#include <vector>

// Which pixels of a picture differ from when the changes were last taken.
// Before drawing reaches a tile of the picture, the tile's pixels are kept
// as they were, and only kept tiles are compared when the changes are
// taken: a step that erases and redraws the whole snake reports little more
// than its two ends, a drawing that changes nothing reports nothing, and no
// second copy of the window is ever held.
class PixelChanges
{
public:
    // Drawing is about to reach these pixels: keeps their tiles as they are.
    void keep(const PixelRect &area, const PixelView &picture);
    // Everything changed: a new picture, or a clear of the window.
    void changeAll();
    // Where the picture differs from when the changes were last taken, as
    // rectangles that may overlap; from now on the picture counts as shown.
    // Valid until the next take.
    const std::vector<PixelRect> &take(const PixelView &picture);

private:
    static constexpr int TileSize = 16;

    struct KeptTile
    {
        PixelRect pixels; // of the picture, cut to it
        std::size_t offset; // of its first pixel in m_keptPixels
    };

    void keepTile(int column, int row, const PixelView &picture);
    // Drops every kept tile and its pixels, so that the next drawing keeps
    // its tiles afresh. The tiles are those of the picture's size as it was
    // last taken, which is why a take forgets before it tiles a new size.
    void forgetKept();
    PixelRect changedPart(const KeptTile &tile, const PixelView &picture) const;
    void mergeNeighbours();
    int tileColumns() const { return (m_tiledWidth + TileSize - 1) / TileSize; }

    std::vector<KeptTile> m_kept;
    std::vector<std::uint32_t> m_keptPixels;
    // For each tile of the picture as it was last taken, whether it is kept.
    std::vector<bool> m_isKept;
    int m_tiledWidth = 0;
    int m_tiledHeight = 0;
    std::vector<PixelRect> m_changed;
    bool m_allChanged = true;
};
