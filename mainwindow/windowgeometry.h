#pragma once

// The client area the main window starts with, in the game's pixels; the
// frame comes on top.
constexpr int ClientWidth = 400;
constexpr int ClientHeight = 400;

struct PixelPoint
{
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint &other) const { return x == other.x && y == other.y; }
};

// The virtual desktop spanning all screens; its corner may lie left of or
// above the primary screen's, at negative coordinates.
struct Desktop
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where the window's outer corner goes at its first show: where the client
// area's corner would go to centre the client area alone, so the frame sits
// slightly off centre. The halves are truncated towards zero.
PixelPoint centredCorner(const Desktop &desktop, int clientWidth, int clientHeight);

// Between the game's pixels and the screen's, at a pixel ratio of screen pixels
// per game pixel: 1 at 96 dots per inch, 1.25 at 120. Both round to the
// nearest, so at any pixel ratio from 1 up a size in the game's pixels comes back
// as itself: the walls lie where the game's numbers put them.
int toScreenPixels(int gamePixels, double pixelRatio);
int toGamePixels(int screenPixels, double pixelRatio);
