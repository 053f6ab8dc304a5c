/*
 * Runs the two steps in order, once per object.
 */
#include "firstshow.h"

void FirstShow::operator()(const Step &clearPicture, const Step &placeWindow)
{
    if (m_happened)
        return;
    // Set before the steps, so a step that throws is not run again.
    m_happened = true;
    clearPicture();
    placeWindow();
}
