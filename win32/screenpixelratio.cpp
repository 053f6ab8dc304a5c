/*
 * Asks the screen anew on each call: 144 dots per inch give 1.5.
 */
#include "screenpixelratio.h"

#include <windows.h>

double screenPixelRatio()
{
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dotsPerInch > 0 ? dotsPerInch / 96.0 : 1.0;
}
