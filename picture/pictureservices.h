#pragma once

#include "formservices.h"
#include "picture.h"

#include <string>

// The game's window services on a picture: the part of them FormServices
// does not hold, but for what only a layer knows. The pen, its dots and
// lines and the clearing rectangle go to the picture; a text goes there as
// the layer draws it, at the picture's pixel ratio whenever that changes. A layer
// adds where Width and Height come from, the caption, the font's colour
// and the text's image.
class PictureServices : public FormServices
{
public:
    PictureServices(Picture &picture, StepTimer &timer);
    ~PictureServices() override;
    PictureServices(const PictureServices &) = delete;
    PictureServices &operator=(const PictureServices &) = delete;

    void setPenWidth(int width) final { m_picture.setPenWidth(width); }
    void setPenColor(TColor color) final { m_picture.setPenColor(color); }
    void moveTo(int x, int y) final { m_picture.moveTo(x, y); }
    void lineTo(int x, int y) final { m_picture.lineTo(x, y); }
    void rectangle(int x1, int y1, int x2, int y2) final { m_picture.rectangle(x1, y1, x2, y2); }
    void textOut(int x, int y, const std::string &text) final { m_picture.textOut(x, y, text, fontColor()); }

protected:
    // The window's font's colour, the system's button text.
    virtual TColor fontColor() const = 0;
    // The text in the window's font and that colour on white cells, as
    // pixels of the picture's layout at this pixel ratio, covering every
    // pixel its glyphs reach.
    virtual TextImage textImage(const std::string &text, TColor color, double pixelRatio) = 0;

private:
    Picture &m_picture;
};
