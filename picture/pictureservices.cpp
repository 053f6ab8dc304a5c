#include "pictureservices.h"

PictureServices::PictureServices(Picture &picture, StepTimer &timer)
    : FormServices(timer)
    , m_picture(picture)
{
}

void PictureServices::textOut(int x, int y, const std::string &text)
{
    m_picture.textOut(x, y, textImage(text, m_picture.scale()));
}
