/*
 * Lends the picture this object's text drawing, and withdraws it before the captured this pointer
 * goes stale.
 */
#include "pictureservices.h"

PictureServices::PictureServices(Picture &picture, StepTimer &timer)
    : FormServices(timer)
    , m_picture(picture)
{
    m_picture.setTextDrawer(
        [this](const std::string &text, TColor color, double pixelRatio) { return textImage(text, color, pixelRatio); });
}

PictureServices::~PictureServices()
{
    m_picture.setTextDrawer(nullptr);
}
