#include "canvas.h"
#include "canvasservices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <random>

namespace {

void drawDot(Canvas &canvas, QPoint centre, int width, TColor color)
{
    canvas.setPenWidth(width);
    canvas.setPenColor(toQColor(color));
    canvas.moveTo(centre.x(), centre.y());
    canvas.lineTo(centre.x(), centre.y());
}

QPointF pixelCentre(QPoint p)
{
    return QPointF(p.x() + 0.5, p.y() + 0.5);
}

// The same drawing done with QPainter alone, each kind as the canvas's own
// tests show it comes out: what the canvas draws, it draws at once.
class PainterReference
{
public:
    PainterReference(QSize size, qreal ratio)
        : m_image(size * ratio, QImage::Format_RGB32)
    {
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(Qt::white);
    }

    void dot(QPoint centre, int width, TColor color)
    {
        QPainter painter(&m_image);
        painter.setPen(QPen(toQColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (width == 1)
            painter.drawPoint(centre);
        else
            painter.drawPoint(pixelCentre(centre));
    }
    void line(QPoint from, QPoint to, int width, TColor color)
    {
        QPainter painter(&m_image);
        painter.setPen(QPen(toQColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (width == 1)
            painter.drawLine(from, to);
        else
            painter.drawLine(pixelCentre(from), pixelCentre(to));
    }
    void rectangle(const QRect &area, int width, TColor color)
    {
        QPainter painter(&m_image);
        painter.fillRect(area, Qt::white);
        painter.setPen(QPen(toQColor(color), width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        painter.drawRect(QRectF(pixelCentre(area.topLeft()), pixelCentre(area.bottomRight())));
    }
    void text(QPoint at, const QString &text)
    {
        const QFontMetrics metrics(QApplication::font());
        QPainter painter(&m_image);
        painter.setFont(QApplication::font());
        painter.fillRect(QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height())), Qt::white);
        painter.setPen(QApplication::palette().color(QPalette::ButtonText));
        painter.drawText(at + QPoint(0, metrics.ascent()), text);
    }
    void clear() { m_image.fill(Qt::white); }
    void resize(QSize size, qreal ratio)
    {
        QImage resized(size * ratio, QImage::Format_RGB32);
        resized.setDevicePixelRatio(ratio);
        resized.fill(Qt::white);
        QPainter(&resized).drawImage(QPointF(0, 0), m_image);
        m_image = resized;
    }

    const QImage &image() const { return m_image; }

private:
    QImage m_image;
};

// Dots on few places, so that they often land on the same dot again and on
// the edges; spaced closely they overlap their neighbours, spaced widely a
// dot outlives its neighbours. Now and then something else is drawn.
struct RandomDrawing
{
    std::mt19937 random{20261215};
    int spacing = 5;

    int below(int bound) { return int(random() % unsigned(bound)); }

    void draw(Canvas &canvas, PainterReference &reference)
    {
        static const int widths[] = {11, 11, 11, 30, 3, 2, 1};
        static const TColor colors[] = {clWhite, clBlack, clMaroon};
        const QPoint centre(spacing * below(5) - 1, spacing * below(4) - 1);
        const int width = widths[below(std::size(widths))];
        const TColor color = colors[below(std::size(colors))];
        canvas.setPenWidth(width);
        canvas.setPenColor(toQColor(color));
        canvas.moveTo(centre.x(), centre.y());
        switch (below(24)) {
        case 0: {
            const QRect area(centre, QSize(9, 7));
            canvas.rectangle(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
            reference.rectangle(area, width, color);
            break;
        }
        case 1:
            canvas.textOut(centre.x(), centre.y(), QStringLiteral("K"));
            reference.text(centre, QStringLiteral("K"));
            break;
        case 2:
            canvas.clear();
            reference.clear();
            break;
        case 3:
            canvas.lineTo(centre.x() + 12, centre.y() + 5);
            reference.line(centre, centre + QPoint(12, 5), width, color);
            break;
        default:
            canvas.lineTo(centre.x(), centre.y());
            reference.dot(centre, width, color);
            break;
        }
    }
};

bool covers(const std::vector<QRect> &rects, QPoint pixel)
{
    for (const QRect &rect : rects) {
        if (rect.contains(pixel))
            return true;
    }
    return false;
}

} // namespace

// Dots are stamped, the change is found from the tiles drawing reached.
// Whatever is drawn, the picture must be QPainter's, the window must be
// told of every changed pixel, and a change must begin once at most, and
// whenever a pixel changed.
TEST(RandomDrawing, GivesQPaintersPictureAndReportsEveryChange)
{
    RandomDrawing drawing;
    for (const qreal ratio : {1.0, 2.0}) {
        for (int round = 0; round < 600; ++round) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << " round " << round);
            drawing.spacing = round % 2 == 0 ? 5 : 12;
            Canvas canvas;
            canvas.resize(QSize(50, 40), ratio);
            PainterReference reference(QSize(50, 40), ratio);
            for (int i = 0; i < 8; ++i)
                drawing.draw(canvas, reference);
            canvas.takeChangedPixels();
            const QImage shown = canvas.image().copy();
            int changesBegun = 0;
            canvas.setChangeListener([&changesBegun] { ++changesBegun; });

            const int count = drawing.below(48);
            for (int i = 0; i < count; ++i) {
                drawing.draw(canvas, reference);
                // Now and then the picture is looked at mid-way, as a repaint would.
                if (drawing.below(4) == 0) {
                    ASSERT_EQ(canvas.image(), reference.image()) << "after " << i;
                }
            }

            const QImage picture = canvas.image().copy();
            ASSERT_EQ(picture, reference.image());
            const std::vector<QRect> changed = canvas.takeChangedPixels();
            bool anyChanged = false;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    if (picture.pixel(x, y) == shown.pixel(x, y))
                        continue;
                    anyChanged = true;
                    ASSERT_TRUE(covers(changed, QPoint(x, y))) << "pixel " << x << ", " << y << " left out";
                }
            }
            EXPECT_LE(changesBegun, 1);
            if (anyChanged) {
                EXPECT_EQ(changesBegun, 1) << "the window would not come round to show it";
            }
        }
    }
}

// A new surface keeps the picture as it was: a dot cut by the old edge stays
// cut, and one drawn at the old ratio is scaled like the rest; the same dot
// drawn again is drawn anew, at the new ratio.
TEST(RandomDrawing, NewSurfaceKeepsThePictureAndDotsFollowItsRatio)
{
    const struct
    {
        const char *what;
        QSize size;
        qreal ratio;
    } resizes[] = {{"grown", QSize(80, 70), 1.0}, {"a higher ratio", QSize(60, 50), 2.0}};
    for (const auto &resize : resizes) {
        SCOPED_TRACE(resize.what);
        Canvas canvas;
        canvas.resize(QSize(60, 50));
        PainterReference reference(QSize(60, 50), 1.0);
        drawDot(canvas, QPoint(58, 48), 11, clMaroon);
        reference.dot(QPoint(58, 48), 11, clMaroon);

        canvas.resize(resize.size, resize.ratio);
        reference.resize(resize.size, resize.ratio);
        ASSERT_EQ(canvas.image(), reference.image());

        drawDot(canvas, QPoint(58, 48), 11, clMaroon);
        reference.dot(QPoint(58, 48), 11, clMaroon);
        EXPECT_EQ(canvas.image(), reference.image());
    }
}
