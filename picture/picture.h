#pragma once

#include "discshape.h"
#include "keptcalls.h"
#include "outlinedrectangle.h"
#include "picturesize.h"
#include "pixelchanges.h"
#include "pixellayout.h"
#include "pixelview.h"
#include "textimage.h"
#include "windowgeometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The window's picture, drawn here once for every layer that shows pixels
// of its own: as many pixels as the screen has under the window, in the
// layout the layer shows them in. The game's pen paints it with round dots
// by the one disc rule and with the outlined rectangle; a layer draws its
// texts for it as images. The window repaints from it, so what was drawn
// survives being covered, and it tells the net change since it was last
// asked, so that a layer shows only pixels that changed. It keeps the
// drawing calls whose pixels can still be seen, and at a new scale draws
// them again: never stretched, so a dot erased after the change leaves
// nothing of itself behind.
//
// Its pixels are made, white, when the layer first shows it: a window made
// and drawn on before it is shown costs none of its start for them, and
// what is drawn before then goes nowhere, as the first show wipes it anyway.
class Picture
{
public:
    using ChangeListener = std::function<void()>;
    // The layer's part of a text: its image in the window's font, in that
    // colour on white cells, at a pixel ratio.
    using TextDrawer = std::function<TextImage(const std::string &text, TColor color, double pixelRatio)>;

    explicit Picture(PixelLayout layout);

    // The picture stays where it is and new area is white; what is cut
    // off is gone. At a new pixel ratio it is what the kept calls draw there.
    void resize(const PictureSize &size);
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    int pixelWidth() const { return m_size.pixelWidth; }
    int pixelHeight() const { return m_size.pixelHeight; }
    // The screen's pixels for each of the game's.
    double pixelRatio() const { return m_size.pixelRatio; }

    // Makes the pixels, white, if they were not; until then nothing is drawn
    // and there is nothing to show. A picture made anew has changed whole.
    void makePixels();
    bool hasPixels() const { return m_made; }
    // The pixels to show, pixelWidth by pixelHeight; none before they are made.
    PixelView view() const
    {
        return m_made ? PixelView{m_pixels.data(), m_size.pixelWidth, m_size.pixelHeight} : PixelView{};
    }

    void clear();
    void setPenWidth(int width) { m_penWidth = width; }
    void setPenColor(TColor color)
    {
        m_penColor = color;
        m_penPixel = toPixel(color, m_layout);
    }
    void moveTo(int x, int y) { m_penPosition = {x, y}; }
    // A line of no length is the round dot the game draws; a longer one is a
    // dot at every pixel on its way, as a round pen sweeps it.
    void lineTo(int x, int y);
    // Outlined with the pen, filled with the white brush, the window's colour.
    void rectangle(int x1, int y1, int x2, int y2);
    // The text's cells start at (x, y); the pen then stands past the text.
    // Its image comes from the text drawer, now and at each new pixel ratio.
    void textOut(int x, int y, const std::string &text, TColor color);
    void setTextDrawer(TextDrawer drawer) { m_drawText = std::move(drawer); }

    // Called at the first change after the changes were last taken.
    void setChangeListener(ChangeListener listener) { m_onChange = std::move(listener); }
    // Where the pixels differ from when the changes were last taken, in the
    // screen's pixels and inside the picture, as rectangles that may
    // overlap; from now on the picture counts as shown. Valid until the
    // next take.
    const std::vector<PixelRect> &takeChanges();

private:
    PixelRect whole() const { return {0, 0, m_size.pixelWidth, m_size.pixelHeight}; }
    // The same at the new size, where the two overlap; white beyond.
    std::vector<std::uint32_t> keptInPlace(const PictureSize &size) const;
    void drawKeptCallsAnew();
    // Where a kept call may paint at the picture's pixel ratio.
    PixelRect clipOf(const KeptCall &call) const;
    const DiscShape &disc(int penWidth);
    // Each paints cut to the clip, and tells whether a pixel changed.
    bool paintLine(const DiscShape &shape, PixelPoint from, PixelPoint to, std::uint32_t pixel,
                   const PixelRect &clip);
    bool paintDot(const DiscShape &shape, PixelPoint anchor, std::uint32_t pixel, const PixelRect &clip);
    void paintRectangle(const OutlinedRectangle &painted, std::uint32_t pixel, const PixelRect &clip);
    void paintText(int x, int y, const TextImage &text, const PixelRect &clip);
    // The image's pixels at the text's point, cut to the clip.
    PixelRect textArea(int x, int y, const TextImage &text, const PixelRect &clip) const;
    void fill(PixelRect area, std::uint32_t pixel, const PixelRect &clip);
    // Tells the listener, once until the changes are taken.
    void notifyChange();

    PixelLayout m_layout;
    PictureSize m_size;
    std::vector<std::uint32_t> m_pixels;
    bool m_made = false;
    PixelChanges m_changes;
    bool m_changing = false;
    ChangeListener m_onChange;

    PixelPoint m_penPosition;
    int m_penWidth = 1;
    TColor m_penColor = clBlack;
    std::uint32_t m_penPixel;
    TextDrawer m_drawText;
    KeptCalls m_kept;
    // One for each pen width in use at the picture's pixel ratio: a step asks
    // for one some thirty times, for two widths.
    std::vector<DiscShape> m_discs;
};
