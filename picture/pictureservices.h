#pragma once

#include "formservices.h"
#include "picture.h"

#include <string>

// The game's window services on a picture: the part of them FormServices
// does not hold, but for what only a layer knows. The pen, its dots and
// lines and the clearing rectangle go to the picture; a text goes there as
// the layer draws it. A layer adds where Width and Height come from, the
// caption, and the text's image.
class PictureServices : public FormServices
{
public:
    PictureServices(Picture &picture, StepTimer &timer);

    void setPenWidth(int width) final { m_picture.setPenWidth(width); }
    void setPenColor(TColor color) final { m_picture.setPenColor(color); }
    void moveTo(int x, int y) final { m_picture.moveTo(x, y); }
    void lineTo(int x, int y) final { m_picture.lineTo(x, y); }
    void rectangle(int x1, int y1, int x2, int y2) final { m_picture.rectangle(x1, y1, x2, y2); }
    void textOut(int x, int y, const std::string &text) final;

protected:
    // The text in the window's font and text colour on white cells, as
    // pixels of the picture's layout at this scale.
    virtual TextImage textImage(const std::string &text, double scale) = 0;

private:
    Picture &m_picture;
};
