#pragma once

#include "drawnarea.h"
#include "windowservices.h"

#include <cstdint>
#include <vector>

// A text as the page draws it: its pixels on white cells, in the screen's
// pixels, and how far it moves the pen, in the game's.
struct TextImage
{
    int advance = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::vector<std::uint32_t> pixels;
};

// The picture's size: the game's Width and Height, the screen pixels that
// show them, and the scale of screen pixels per game pixel.
struct PictureSize
{
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    double scale = 1.0;
};

// The window's picture in the browser: as many pixels as the screen has
// under the play area, painted here by the game's drawing calls and copied
// to the page's <canvas> where they changed. The browser's own vector
// drawing smooths the edges of its discs, so a white dot would leave a grey
// ring where a black one was; these discs are aliased, and a white one
// wipes a black one of the same width completely.
class Surface
{
public:
    // Pixels as a canvas takes them: bytes red, green, blue, alpha.
    static constexpr std::uint32_t toPixel(TColor color) { return 0xFF000000u | (color & 0xFFFFFFu); }

    // The picture stays where it is and new area is white; at a new scale
    // the picture starts white, as a window does when it repaints.
    void resize(const PictureSize &size);
    void clear();
    // The size in the game's pixels.
    int width() const { return m_width; }
    int height() const { return m_height; }
    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    double scale() const { return m_scale; }
    // One row after another from the top, pixelWidth to a row.
    const std::uint32_t *pixels() const { return m_pixels.data(); }
    // One of the screen's pixels, as a colour of the game's.
    TColor pixel(int x, int y) const;
    // In the game's pixels.
    PixelPoint penPosition() const { return m_penPosition; }
    // Where pixels changed since the last take, in the screen's pixels and
    // inside the surface; empty when nothing did. Starts counting afresh.
    PixelRect takeChangedArea();

    void setPenWidth(int width) { m_penWidth = width; }
    void setPenColor(TColor color) { m_penPixel = toPixel(color); }
    void moveTo(int x, int y) { m_penPosition = {x, y}; }
    void lineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    // The text's top-left corner at (x, y); the pen then stands past it.
    void textOut(int x, int y, const TextImage &text);

private:
    void paintDot(int x, int y);
    // Both in the screen's pixels, cut to the surface.
    void fill(PixelRect area, std::uint32_t pixel);
    void touch(const PixelRect &area);

    std::vector<std::uint32_t> m_pixels;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    double m_scale = 1.0;
    int m_width = 0;
    int m_height = 0;
    PixelPoint m_penPosition;
    int m_penWidth = 1;
    std::uint32_t m_penPixel = toPixel(clBlack);
    PixelRect m_changed;
};
