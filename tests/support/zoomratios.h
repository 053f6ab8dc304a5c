#pragma once

#include <cmath>
#include <vector>

// Device pixels per CSS pixel that zooms and screens give: Chromium's
// zoom steps from 25 % to 300 %, and the densities of 110 and 120 dots
// per inch.
inline const double ZoomRatios[] = {0.25, 1 / 3.0, 0.5, 2 / 3.0, 0.75, 0.8, 0.9, 1.1,
                                    1.15, 110 / 96.0, 1.25, 1.5, 1.75, 2.0, 3.0};

// How many device pixels a browser may snap so many CSS pixels to at that
// devicePixelRatio: the whole numbers on either side of their exact product.
inline std::vector<int> snappedSizes(int cssPixels, double devicePixelRatio)
{
    const double exact = cssPixels * devicePixelRatio;
    const int below = int(std::floor(exact)), above = int(std::ceil(exact));
    return below == above ? std::vector<int>{below} : std::vector<int>{below, above};
}
