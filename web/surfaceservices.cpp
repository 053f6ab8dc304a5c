/*
 * Has the page draw the text at the surface's current scale, then copies it there.
 */
#include "surfaceservices.h"

SurfaceServices::SurfaceServices(Page &page, Surface &surface, StepTimer &timer)
    : FormServices(timer)
    , m_page(page)
    , m_surface(surface)
{
}

void SurfaceServices::textOut(int x, int y, const std::string &text)
{
    m_surface.textOut(x, y, m_page.drawText(text, m_surface.scale()));
}
