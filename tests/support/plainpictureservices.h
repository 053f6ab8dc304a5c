#pragma once

#include "blocktext.h"
#include "pictureservices.h"

// The game's services on a picture alone, as a layer without a window has
// them: Width and Height are the picture's, the caption goes nowhere, and
// texts are blocks; it keeps the scale the last text was asked at.
class PlainPictureServices : public PictureServices
{
public:
    PlainPictureServices(Picture &picture, StepTimer &timer, PixelLayout layout)
        : PictureServices(picture, timer)
        , m_picture(picture)
        , m_layout(layout)
    {
    }

    int Width() const override { return m_picture.width(); }
    int Height() const override { return m_picture.height(); }

    double textScale = 0;

protected:
    void showCaption(const std::string &) override {}
    TColor fontColor() const override { return clBlack; }
    TextImage textImage(const std::string &text, TColor, double scale) override
    {
        textScale = scale;
        return blockText(text, scale, m_layout);
    }

private:
    Picture &m_picture;
    PixelLayout m_layout;
};
