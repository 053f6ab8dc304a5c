/*
 * Answers the game's questions about its window from the widget and renders its texts. Sizes are
 * read from the widget on each call, so none can go stale. A text is measured in logical units,
 * drawn into a temporary image at device resolution and copied out; its advance stays logical,
 * while its offset and size are device pixels.
 */
#include "widgetservices.h"

#include "screenrect.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <cstring>

WidgetServices::WidgetServices(QWidget &window, Picture &picture, StepTimer &timer)
    : PictureServices(picture, timer)
    , m_window(window)
{
}

int WidgetServices::Width() const
{
    return m_window.width();
}

int WidgetServices::Height() const
{
    return m_window.height();
}

void WidgetServices::showCaption(const std::string &caption)
{
    m_window.setWindowTitle(QString::fromStdString(caption));
}

TColor WidgetServices::fontColor() const
{
    const QColor text = QApplication::palette().color(QPalette::ButtonText);
    // Red goes in the lowest byte, so red 255, green 128, blue 0 gives 0x0080FF; textImage unpacks
    // the same order.
    return TColor(text.red()) | TColor(text.green()) << 8 | TColor(text.blue()) << 16;
}

TextImage WidgetServices::textImage(const std::string &text, TColor color, double pixelRatio)
{
    const QString string = QString::fromStdString(text);
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    // The cells begin at the text's point and drawText places the baseline;
    // a glyph may reach past its cell, and its smoothed edge a pixel further.
    const QRect cells(0, 0, metrics.horizontalAdvance(string), metrics.height());
    const QRect reach = cells | metrics.boundingRect(string).translated(0, metrics.ascent()).adjusted(-1, -1, 1, 1);
    // Rounds outwards: a left edge of -1 at ratio 1.5 becomes -1.5, then -2.
    const QRect pixels = toScreenRect(reach, pixelRatio).toAlignedRect();

    QImage image(pixels.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    // QImage memory starts uninitialised.
    image.fill(Qt::white);
    {
        // Destroyed with its block, so painting has ended before the rows are read.
        QPainter painter(&image);
        // Puts the image's corner at the possibly negative offset; the painter counts in logical
        // units, hence the division.
        painter.translate(-QPointF(pixels.topLeft()) / pixelRatio);
        painter.setFont(font);
        painter.setPen(QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF)));
        painter.drawText(QPoint(0, metrics.ascent()), string);
    }
    // Format_RGB32 is the picture's 0xFFRRGGBB.
    TextImage result{cells.width(), pixels.left(), pixels.top(), pixels.width(), pixels.height(), {}};
    result.pixels.resize(std::size_t(pixels.width()) * std::size_t(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(result.pixels.data() + std::size_t(y) * std::size_t(pixels.width()), image.constScanLine(y),
                    std::size_t(pixels.width()) * sizeof(std::uint32_t));
    return result;
}
