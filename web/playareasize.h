#pragma once

// The play area as the browser lays it out: its size in CSS pixels, as many
// device pixels as the screen gives it, and the device pixels per CSS pixel.
struct PlayAreaSize
{
    double width = 0;
    double height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    double ratio = 1.0;
};
