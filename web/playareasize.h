#pragma once

// The play area as the browser lays it out: its size in CSS pixels, the
// device pixels the browser snaps that to, and the browser's own
// devicePixelRatio, device pixels per CSS pixel. Not the picture's size:
// the page knows nothing of the game's pixels, which the play area's fit
// scales to CSS pixels.
struct PlayAreaSize
{
    double cssWidth = 0;
    double cssHeight = 0;
    int deviceWidth = 0;
    int deviceHeight = 0;
    double devicePixelRatio = 1.0;
};
