#pragma once

#include <cstdint>
#include <string>

// Colours as the window's own 32-bit $00BBGGRR values: red in the lowest byte.
using TColor = std::uint32_t;

constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlack = 0x000000;

// What the game may ask of its window: the canvas, the window's size and
// caption, and the step timer. The game draws and times itself through this
// alone, so every rule can be followed call by call without a real window.
class WindowServices
{
public:
    virtual ~WindowServices() = default;

    virtual void setPenWidth(int width) = 0;
    virtual void setPenColor(TColor color) = 0;
    virtual void moveTo(int x, int y) = 0;
    // Draws from the pen position to (x, y) and leaves the pen there.
    virtual void lineTo(int x, int y) = 0;
    // Outline with the pen, inside filled with the white brush.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    // Top-left corner of the text at (x, y), on white cells; the pen then
    // stands at (x + text width, y).
    virtual void textOut(int x, int y, const std::string &text) = 0;

    // Size of the client area, the drawing surface.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void setCaption(const std::string &caption) = 0;

    virtual std::uint32_t Interval() const = 0;
    // Both timer writes may throw std::runtime_error("No timers available").
    virtual void setInterval(std::uint32_t milliseconds) = 0;
    virtual void setEnabled(bool enabled) = 0;

    // Move then line to the same point: with the round-capped pen this is a
    // filled disc of the pen's width centred on (x, y).
    void PlotDot(int x, int y)
    {
        moveTo(x, y);
        lineTo(x, y);
    }
};
