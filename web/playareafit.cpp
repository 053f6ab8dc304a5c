#include "playareafit.h"

#include <algorithm>
#include <cmath>

namespace {

// A viewport smaller than the grip's room alone still shows the game, small.
constexpr double SmallestFitScale = 0.1;

// Along one axis: centred, but never so far over that what lies after it
// (the grip, a margin) is cut off, nor, where even the smallest play area
// does not fit, over what lies before it (the title bar, a margin).
double centred(int start, int length, double size, double before, double after)
{
    return start + std::max(before, std::min(std::floor((length - size) / 2), length - size - after));
}

// Along one axis: where it was, or as near as lies wholly in view, with
// what lies after it (the grip) too where there is room for that.
double inView(int start, int length, double placed, double size, double before, double after)
{
    return std::clamp(placed, start + before, std::max(start + before, start + length - size - after));
}

PlayAreaFit sized(int gameWidth, int gameHeight, double fitScale)
{
    PlayAreaFit fit;
    fit.fitScale = fitScale;
    fit.width = gameWidth * fitScale;
    fit.height = gameHeight * fitScale;
    return fit;
}

} // namespace

PlayAreaFit fitPlayArea(const Desktop &viewport, int gameWidth, int gameHeight, Pointing pointing)
{
    const double width = std::max(gameWidth, 1), height = std::max(gameHeight, 1);
    if (pointing == Pointing::TouchOnly) {
        const double filled = std::min((viewport.width - 2 * TouchMargin) / width,
                                       (viewport.height - 2 * TouchMargin - TitleBarHeight) / height);
        PlayAreaFit fit = sized(gameWidth, gameHeight, std::max(filled, SmallestFitScale));
        fit.left = centred(viewport.left, viewport.width, fit.width, TouchMargin, TouchMargin);
        fit.top = centred(viewport.top, viewport.height, fit.height, TouchMargin + TitleBarHeight, TouchMargin);
        return fit;
    }
    const double roomy = std::min((viewport.width - GripRoom) / width,
                                  (viewport.height - TitleBarHeight - GripRoom) / height);
    PlayAreaFit fit = sized(gameWidth, gameHeight, std::clamp(roomy, SmallestFitScale, 1.0));
    fit.left = centred(viewport.left, viewport.width, fit.width, 0, GripRoom);
    fit.top = centred(viewport.top, viewport.height, fit.height, TitleBarHeight, GripRoom);
    return fit;
}

PlayAreaFit keepInView(const PlayAreaFit &placed, const Desktop &viewport, int gameWidth, int gameHeight,
                       Pointing pointing)
{
    const bool fitsUnscaled = gameWidth <= viewport.width && TitleBarHeight + gameHeight <= viewport.height;
    if (pointing == Pointing::TouchOnly || placed.fitScale != 1.0 || !fitsUnscaled)
        return fitPlayArea(viewport, gameWidth, gameHeight, pointing);
    PlayAreaFit kept = sized(gameWidth, gameHeight, 1.0);
    kept.left = inView(viewport.left, viewport.width, placed.left, kept.width, 0, GripRoom);
    kept.top = inView(viewport.top, viewport.height, placed.top, kept.height, TitleBarHeight, GripRoom);
    return kept;
}
