#pragma once

#include "pictureservices.h"

class QWidget;

// The game's window services on Qt: the picture, Width and Height from the
// widget, the caption on its title, and texts drawn by QPainter in the
// application's font and button-text colour.
class WidgetServices : public PictureServices
{
public:
    WidgetServices(QWidget &window, Picture &picture, StepTimer &timer);

    int Width() const override;
    int Height() const override;

protected:
    void showCaption(const std::string &caption) override;
    TColor fontColor() const override;
    TextImage textImage(const std::string &text, TColor color, double pixelRatio) override;

private:
    QWidget &m_window;
};
