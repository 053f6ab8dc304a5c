#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <functional>
#include <vector>

// Which pixels of a surface differ from what the window last showed. Before
// drawing reaches a tile of the surface, the tracker keeps that tile's
// pixels as they were, and compares only those tiles when the changes are
// taken: a step that erases and redraws the whole snake reports little more
// than its two ends, and no second copy of the whole window is ever held.
class ChangeTracker
{
public:
    using ChangeListener = std::function<void()>;

    // Called at the first drawing after the changes were last taken.
    void setChangeListener(ChangeListener listener) { m_onChange = std::move(listener); }

    // From the first drawing after the changes were last taken until the next take.
    bool isChanging() const { return m_changing; }
    // Drawing that is sure to change the surface is about to: the listener
    // hears of it now.
    void beginChange();
    // Drawing is about to reach these device pixels of the surface: keeps
    // them as they are. False where they lie wholly outside it.
    bool keep(const QRect &devicePixels, const QImage &surface);
    // Drawing is about to change them: keeps them and begins a change.
    void touch(const QRect &devicePixels, const QImage &surface);
    // Everything changed: a new surface, or a clear of the window.
    void touchAll();
    // Where the surface differs from what was last taken, in device pixels;
    // from now on the surface counts as shown.
    QRegion takeChanged(const QImage &surface);
    // The same as rectangles, which may overlap; valid until the next take.
    // Cheaper than a region when each goes to the screen as it is.
    const std::vector<QRect> &takeChangedRects(const QImage &surface);

private:
    static constexpr int TileSize = 16;

    struct KeptTile
    {
        QRect pixels; // of the surface, clipped to it
        std::size_t offset; // of its first pixel in m_keptPixels
    };

    void keepTile(int column, int row, const QImage &surface);
    QRect changedPart(const KeptTile &tile, const QImage &surface) const;
    void mergeNeighbours();
    int tileColumns() const { return (m_tiledSize.width() + TileSize - 1) / TileSize; }

    std::vector<KeptTile> m_kept;
    std::vector<QRgb> m_keptPixels;
    // For each tile of the surface, whether it is kept since the last take.
    std::vector<bool> m_isKept;
    QSize m_tiledSize;
    std::vector<QRect> m_changed;
    bool m_allChanged = true;
    bool m_changing = false;
    ChangeListener m_onChange;
};
