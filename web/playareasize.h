#pragma once

// The play area as the browser lays it out. Its size in CSS pixels is the
// game's Width and Height, at any zoom and density; the device pixels the
// screen gives it are only how many pixels the picture has.
struct PlayAreaSize
{
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    // Device pixels per CSS pixel.
    double ratio = 1.0;
};
