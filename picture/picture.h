#pragma once

#include "discshape.h"
#include "picturesize.h"
#include "pixelchanges.h"
#include "pixellayout.h"
#include "textimage.h"
#include "windowgeometry.h"

#include <cstdint>
#include <functional>
#include <vector>

// The window's picture, drawn here once for every layer that shows pixels
// of its own: as many pixels as the screen has under the window, in the
// layout the layer shows them in. The game's pen paints it with round dots
// by the one disc rule and with the outlined rectangle; a layer hands its
// texts in as images. The window repaints from it, so what was drawn
// survives being covered, and it tells the net change since it was last
// asked, so that a layer shows only pixels that changed.
//
// Its pixels are made, white, when first asked for: a window made and
// drawn on before it is shown costs none of its start for them, and what is
// drawn before then goes nowhere, as the first show wipes it anyway.
class Picture
{
public:
    using ChangeListener = std::function<void()>;

    explicit Picture(PixelLayout layout);

    // The picture stays where it is and new area is white; at a new scale
    // the old picture is kept, scaled.
    void resize(const PictureSize &size);
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    int pixelWidth() const { return m_size.pixelWidth; }
    int pixelHeight() const { return m_size.pixelHeight; }
    double scale() const { return m_size.scale; }

    // One row after another from the top, pixelWidth to a row; made now if
    // they were not, and then counted as shown.
    const std::uint32_t *pixels();
    bool hasPixels() const { return m_made; }

    void clear();
    void setPenWidth(int width) { m_penWidth = width; }
    void setPenColor(TColor color) { m_penPixel = toPixel(color, m_layout); }
    void moveTo(int x, int y) { m_penPosition = {x, y}; }
    // A line of no length is the round dot the game draws; a longer one is a
    // dot at every pixel on its way, as a round pen sweeps it.
    void lineTo(int x, int y);
    // Outlined with the pen, filled with the white brush, the window's colour.
    void rectangle(int x1, int y1, int x2, int y2);
    // The text's cells start at (x, y); the pen then stands past the text.
    void textOut(int x, int y, const TextImage &text);

    // Called at the first change after the changes were last taken.
    void setChangeListener(ChangeListener listener) { m_onChange = std::move(listener); }
    // Where the pixels differ from when the changes were last taken, in the
    // screen's pixels and inside the picture, as rectangles that may
    // overlap; from now on the picture counts as shown. Valid until the
    // next take.
    const std::vector<PixelRect> &takeChanges();

private:
    PixelView view() const { return {m_pixels.data(), m_size.pixelWidth, m_size.pixelHeight}; }
    const DiscShape &disc();
    // Paints one dot placed there, covering that; tells whether a pixel changed.
    bool paintDot(const DiscShape &shape, PixelPoint anchor, const PixelRect &covered);
    // Cut to the picture.
    void fill(PixelRect area, std::uint32_t pixel);
    void changed();
    std::vector<std::uint32_t> scaledTo(const PictureSize &size) const;

    PixelLayout m_layout;
    PictureSize m_size;
    std::vector<std::uint32_t> m_pixels;
    bool m_made = false;
    PixelChanges m_changes;
    bool m_changing = false;
    ChangeListener m_onChange;

    PixelPoint m_penPosition;
    int m_penWidth = 1;
    std::uint32_t m_penPixel;
    // One for each pen width in use at the picture's scale: a step asks
    // for one some thirty times, for two widths.
    std::vector<DiscShape> m_discs;
};
