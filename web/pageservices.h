#pragma once

#include "page.h"
#include "pictureservices.h"

// The game's window services in the browser: the picture, whose size in
// the game's pixels is the play area's, the caption on the page's title,
// and texts drawn by the page.
class PageServices : public PictureServices
{
public:
    PageServices(Page &page, Picture &picture, StepTimer &timer);

    int Width() const override { return m_picture.width(); }
    int Height() const override { return m_picture.height(); }

protected:
    void showCaption(const std::string &caption) override { m_page.setTitle(caption); }
    // Black, the button text of a standard desktop.
    TColor fontColor() const override { return clBlack; }
    TextImage textImage(const std::string &text, TColor color, double pixelRatio) override
    {
        return m_page.drawText(text, color, pixelRatio);
    }

private:
    Page &m_page;
    const Picture &m_picture;
};
