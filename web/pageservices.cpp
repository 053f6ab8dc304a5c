/*
 * Keeps references to the page and picture, which must outlive it.
 */
#include "pageservices.h"

PageServices::PageServices(Page &page, Picture &picture, StepTimer &timer)
    : PictureServices(picture, timer)
    , m_page(page)
    , m_picture(picture)
{
}
