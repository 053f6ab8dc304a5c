#include "playareafit.h"

#include <algorithm>
#include <cmath>

namespace {

// A viewport smaller than the grip's room alone still shows the game, small.
constexpr double SmallestScale = 0.1;

// Along one axis: centred, but never so far over that the grip is cut off,
// nor, where even the smallest play area does not fit, before the start.
double place(int start, int length, double size)
{
    return start + std::max(0.0, std::min(std::floor((length - size) / 2), length - size - GripRoom));
}

} // namespace

PlayAreaFit fitPlayArea(const Desktop &viewport, int gameWidth, int gameHeight)
{
    const int width = std::max(gameWidth, 1), height = std::max(gameHeight, 1);
    const double roomy = std::min(double(viewport.width - GripRoom) / width, double(viewport.height - GripRoom) / height);
    const double scale = std::clamp(roomy, SmallestScale, 1.0);
    PlayAreaFit fit;
    fit.scale = scale;
    fit.width = gameWidth * scale;
    fit.height = gameHeight * scale;
    fit.left = place(viewport.left, viewport.width, fit.width);
    fit.top = place(viewport.top, viewport.height, fit.height);
    return fit;
}
