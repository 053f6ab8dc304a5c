#include "idletimer.h"
#include "pixelimage.h"
#include "widgetservices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The services of a plain widget on a picture of the game's 400 x 400.
class WidgetServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(400, 200);
        picture.resize(pictureSizeAt(400, 200, pixelRatio));
        picture.makePixels();
    }

    double pixelRatio = 1.0;
    QWidget window;
    IdleTimer idle;
    StepTimer timer{idle};
    Picture picture{PixelLayout::Xrgb32};
    WidgetServices services{window, picture, timer};
};

const std::string Crash = " C R A S H - Nochmal: Spacetaste";

} // namespace

// The text's cells start at its point, on white, in the button-text colour,
// over whatever lay there; the pen then stands past the text.
TEST_F(WidgetServicesTest, TextSitsOnWhiteCellsBelowAndRightOfItsPoint)
{
    for (int x = 80; x < 400; x += 20) {
        for (int y = 80; y < 140; y += 20) {
            services.setPenWidth(30);
            services.setPenColor(clGreen);
            services.moveTo(x, y);
            services.lineTo(x, y);
        }
    }
    const QFontMetrics metrics(QApplication::font());
    const QRect cells(100, 100, metrics.horizontalAdvance(QString::fromStdString(Crash)), metrics.height());

    services.textOut(100, 100, Crash);

    const int textGrey = qGray(QApplication::palette().color(QPalette::ButtonText).rgb());
    int textPixels = 0;
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        for (int x = cells.left(); x <= cells.right(); ++x) {
            const TColor pixel = colorAt(picture, x, y, PixelLayout::Xrgb32);
            ASSERT_NE(pixel, clGreen) << x << ", " << y;
            // Glyph edges are smoothed towards white; their cores have the text colour.
            textPixels += std::abs(qGray(QRgb(toPixel(pixel, PixelLayout::Xrgb32))) - textGrey) < 64;
        }
    }
    EXPECT_GT(textPixels, 50);
    EXPECT_EQ(colorAt(picture, 95, 99, PixelLayout::Xrgb32), clGreen);
    EXPECT_EQ(colorAt(picture, cells.right() + 3, cells.top(), PixelLayout::Xrgb32), clGreen);
    // The pen stands past the text: a line to there is a dot.
    services.setPenWidth(1);
    services.setPenColor(clMaroon);
    services.lineTo(100 + cells.width(), 100);
    EXPECT_EQ(colorAt(picture, 100 + cells.width(), 100, PixelLayout::Xrgb32), clMaroon);
    EXPECT_NE(colorAt(picture, 99 + cells.width(), 100, PixelLayout::Xrgb32), clMaroon);
}

// Glyphs may reach past their cells, and their smoothed edges a pixel
// further: the image holds every pixel QPainter gives the text, at the
// screen's pixel ratio too.
TEST(WidgetServicesText, HoldsAllOfTheText)
{
    for (const double pixelRatio : {1.0, 1.5, 2.0, 2.5}) {
        for (const std::string &text : {Crash, std::string("K"), std::string("fj"), std::string("jW/|")}) {
            SCOPED_TRACE(text + " at " + std::to_string(pixelRatio));
            QImage reference(QSize(200, 60) * pixelRatio, QImage::Format_RGB32);
            reference.setDevicePixelRatio(pixelRatio);
            reference.fill(Qt::white);
            const QFontMetrics metrics(QApplication::font());
            {
                QPainter painter(&reference);
                painter.setFont(QApplication::font());
                painter.setPen(QApplication::palette().color(QPalette::ButtonText));
                painter.drawText(QPoint(20, 20 + metrics.ascent()), QString::fromStdString(text));
            }
            QWidget window;
            IdleTimer idle;
            StepTimer timer(idle);
            Picture picture(PixelLayout::Xrgb32);
            picture.resize(pictureSizeAt(200, 60, pixelRatio));
            picture.makePixels();
            WidgetServices services(window, picture, timer);
            services.textOut(20, 20, text);

            for (int y = 0; y < reference.height(); ++y) {
                for (int x = 0; x < reference.width(); ++x) {
                    if (reference.pixel(x, y) != qRgb(255, 255, 255)) {
                        ASSERT_NE(colorAt(picture, x, y, PixelLayout::Xrgb32), clWhite)
                            << "pixel " << x << ", " << y << " left out";
                    }
                }
            }
        }
    }
}
