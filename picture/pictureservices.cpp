#include "pictureservices.h"

PictureServices::PictureServices(Picture &picture, StepTimer &timer)
    : FormServices(timer)
    , m_picture(picture)
{
    m_picture.setTextDrawer(
        [this](const std::string &text, TColor color, double scale) { return textImage(text, color, scale); });
}

PictureServices::~PictureServices()
{
    m_picture.setTextDrawer(nullptr);
}
