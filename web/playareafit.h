#pragma once

#include "windowgeometry.h"

// Room for the grip outside the play area's lower-right corner: a target
// a finger can hit.
constexpr int GripRoom = 40;
// The game window's title bar above the play area, which shows its caption.
constexpr int TitleBarHeight = 24;
// Around the play area and its title bar on a touch screen, so that a
// thumb at the screen's edge, or the edge's own gestures, miss it.
constexpr int TouchMargin = 8;

// Where the play area stands in the page's viewport and how large, in CSS
// pixels, and its fitScale: how many CSS pixels it gives each of the game's.
struct PlayAreaFit
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double fitScale = 1;
};

// How the player points at the page: with a mouse or the like, which
// resizes the play area by its grip, or by hand on a touch screen alone.
enum class Pointing { Fine, TouchOnly };

// The play area of the game's size in a viewport, its title bar above it.
// With a fine pointer, where the viewport holds it, its bar and its grip,
// it keeps one CSS pixel to each of the game's and is centred as a window
// on the desktop is, by the truncated halves of centredCorner; where it
// does not, the whole play area is scaled down until all three fit, and
// stays as near the centre as they let it. On a touch screen alone there
// is no grip: the play area is centred and scaled, up as well as down, to
// fill the viewport but for its margin and its bar.
PlayAreaFit fitPlayArea(const Desktop &viewport, int gameWidth, int gameHeight, Pointing pointing);

// Where the play area placed at that fit goes when the viewport changes.
// With a fine pointer it stays, as a window does, unless it is then not
// wholly in view (zoomed in, a narrower window): then it moves back into
// view, as a window manager keeps a window on a shrunken desktop, its
// title bar and its picture whole and unscaled, and its grip too where
// there is room, else partly cut off at the edge, as a window's frame
// may be. Where the play area and its bar cannot fit at all, or it was
// scaled before, it is fitted as at its first show. On a touch screen
// alone it is fitted anew, as when a phone is turned.
PlayAreaFit keepInView(const PlayAreaFit &placed, const Desktop &viewport, int gameWidth, int gameHeight,
                       Pointing pointing);
