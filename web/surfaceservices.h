#pragma once

#include "formservices.h"
#include "page.h"
#include "surface.h"

// The game's window services in the browser: drawing goes to the surface,
// text is drawn by the page onto the surface, the caption is the page's
// title. Width and Height are the surface's, which follows the play area.
class SurfaceServices : public FormServices
{
public:
    SurfaceServices(Page &page, Surface &surface, StepTimer &timer);

    void setPenWidth(int width) override { m_surface.setPenWidth(width); }
    void setPenColor(TColor color) override { m_surface.setPenColor(color); }
    void moveTo(int x, int y) override { m_surface.moveTo(x, y); }
    void lineTo(int x, int y) override { m_surface.lineTo(x, y); }
    void rectangle(int x1, int y1, int x2, int y2) override { m_surface.rectangle(x1, y1, x2, y2); }
    void textOut(int x, int y, const std::string &text) override;

    int Width() const override { return m_surface.width(); }
    int Height() const override { return m_surface.height(); }

protected:
    void showCaption(const std::string &caption) override { m_page.setTitle(caption); }

private:
    Page &m_page;
    Surface &m_surface;
};
