#pragma once

#include "windowgeometry.h"

// Room for the grip outside the play area's lower-right corner: a target
// a finger can hit.
constexpr int GripRoom = 40;

// Where the play area stands in the page's viewport and how large, in CSS
// pixels, and how many CSS pixels it gives each of the game's.
struct PlayAreaFit
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double scale = 1;
};

// The play area of the game's size in a viewport. Where the viewport holds
// it and its grip, it keeps one CSS pixel to each of the game's and is
// centred as a window on the desktop is, by the truncated halves of
// centredCorner. Where it does not, as on a phone, the whole play area is
// scaled down until it and the grip fit, and stays as near the centre as
// the grip lets it.
PlayAreaFit fitPlayArea(const Desktop &viewport, int gameWidth, int gameHeight);
