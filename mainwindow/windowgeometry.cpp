/*
 * Centres a client area on the desktop and converts single lengths between the game's pixels and
 * the screen's.
 */
#include "windowgeometry.h"

#include <cmath>

PixelPoint centredCorner(const Desktop &desktop, int clientWidth, int clientHeight)
{
    // On a desktop 1920 wide starting at -1920, a 400-wide client area goes to -1920 + 760 =
    // -1160.
    return {desktop.left + (desktop.width - clientWidth) / 2, desktop.top + (desktop.height - clientHeight) / 2};
}

int toScreenPixels(int gamePixels, double pixelRatio)
{
    return int(std::lround(gamePixels * pixelRatio));
}

int toGamePixels(int screenPixels, double pixelRatio)
{
    return int(std::lround(screenPixels / pixelRatio));
}
