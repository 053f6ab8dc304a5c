#include "discshape.h"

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

} // namespace

DiscShape::DiscShape(int penWidth, double pixelRatio)
    : m_penWidth(penWidth)
    , m_pixelRatio(pixelRatio)
    , m_wholeRatio(pixelRatio == std::floor(pixelRatio) && pixelRatio >= 1 ? int(pixelRatio) : 0)
    , m_across(std::max(1, int(std::lround(std::max(penWidth, 1) * pixelRatio))))
{
    // Worked in half pixels, where every pixel centre and the disc's centre
    // lie on whole numbers, so that the rows come out exactly symmetric. A
    // pixel's doubled centre is 2 p + 1; the disc's doubled centre is 1 for
    // an odd count (the anchor's centre) and 0 for an even one (its corner).
    const long across = m_across;
    const long centre = across % 2;
    const long offsetParity = (across + 1) % 2;
    m_rows.reserve(std::size_t(across));
    for (long rowOffset = -(across - 1); rowOffset <= across - 1; rowOffset += 2) {
        const long reach = largestBelow(across * across - rowOffset * rowOffset, offsetParity);
        if (reach < 0)
            continue;
        m_rows.push_back({int((centre + rowOffset - 1) / 2), int((centre - reach - 1) / 2),
                          int((centre + reach - 1) / 2 + 1)});
    }
    m_bounds = {m_rows.front().y, m_rows.front().y, m_rows.back().y + 1, m_rows.back().y + 1};
    for (const PixelRow &row : m_rows) {
        m_bounds.left = std::min(m_bounds.left, row.left);
        m_bounds.right = std::max(m_bounds.right, row.right);
    }
}

int DiscShape::fractionalAnchor(int gamePixel) const
{
    const double centre = (gamePixel + 0.5) * m_pixelRatio;
    if (m_across % 2 == 1)
        return int(std::floor(centre));
    // Halfway between two corners, the lower one.
    return int(std::ceil(centre - 0.5));
}
