#include "disc.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest whole number of the given parity (0 even, 1 odd) whose square
// lies below limit, or -1 if there is none.
long largestBelow(long limit, long parity)
{
    if (limit <= 0)
        return -1;
    long root = long(std::sqrt(double(limit - 1)));
    while (root * root > limit - 1)
        --root;
    while ((root + 1) * (root + 1) <= limit - 1)
        ++root;
    if (root % 2 != parity)
        --root;
    return root;
}

// The centre of the disc on a grid of half pixels: odd values are pixel
// centres, even ones pixel corners.
long doubledCentre(int gamePixel, double scale, int across)
{
    const double centre = (gamePixel + 0.5) * scale;
    if (across % 2 == 1)
        return 2 * long(std::floor(centre)) + 1;
    // Halfway between two corners, the lower one.
    return 2 * long(std::ceil(centre - 0.5));
}

} // namespace

int discPixelsAcross(int penWidth, double scale)
{
    return std::max(1, int(std::lround(std::max(penWidth, 1) * scale)));
}

std::vector<PixelRow> discRows(int x, int y, int penWidth, double scale)
{
    // Worked in half pixels, where every pixel centre and the disc's centre
    // lie on whole numbers, so that the rows come out exactly symmetric.
    const long across = discPixelsAcross(penWidth, scale);
    const long centreX = doubledCentre(x, scale, int(across));
    const long centreY = doubledCentre(y, scale, int(across));
    const long offsetParity = (across + 1) % 2;

    std::vector<PixelRow> rows;
    rows.reserve(std::size_t(across));
    for (long rowOffset = -(across - 1); rowOffset <= across - 1; rowOffset += 2) {
        const long reach = largestBelow(across * across - rowOffset * rowOffset, offsetParity);
        if (reach < 0)
            continue;
        // A pixel's doubled centre is 2 p + 1.
        const long row = (centreY + rowOffset - 1) / 2;
        const long left = (centreX - reach - 1) / 2;
        const long right = (centreX + reach - 1) / 2 + 1;
        rows.push_back({int(row), int(left), int(right)});
    }
    return rows;
}
