#include "canvas.h"

#include "drawnarea.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>

namespace {

QRect toQRect(const PixelRect &area)
{
    return QRect(area.left, area.top, area.width(), area.height());
}

// Qt centres an aliased round point on a pixel corner; half a pixel further
// the disc is centred on the pixel itself.
QPointF pixelCentre(QPoint p)
{
    return QPointF(p.x() + 0.5, p.y() + 0.5);
}

} // namespace

void Canvas::resize(const QSize &size, qreal devicePixelRatio)
{
    const QSize deviceSize = (QSizeF(size) * devicePixelRatio).toSize();
    if (deviceSize == m_deviceSize && devicePixelRatio == m_ratio)
        return;
    m_deviceSize = deviceSize;
    m_ratio = devicePixelRatio;
    if (devicePixelRatio != m_stampRatio) {
        m_stamps.clear();
        m_lastStamp = nullptr;
        m_stampRatio = devicePixelRatio;
    }
    if (m_image.isNull())
        return;

    QImage resized = whiteImage();
    if (!resized.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(QPointF(0, 0), m_image);
    }
    m_image = resized;
    m_changes.touchAll();
}

void Canvas::clear()
{
    if (m_image.isNull())
        return;
    m_image.fill(Qt::white);
    m_changes.touchAll();
}

const QImage &Canvas::image()
{
    makeSurface();
    return m_image;
}

bool Canvas::makeSurface()
{
    if (!m_image.isNull())
        return true;
    m_image = whiteImage();
    // Counted as shown: the window has not painted since it had no surface,
    // and paints this one whole when exposed.
    m_changes.takeChangedRects(m_image);
    return !m_image.isNull();
}

QImage Canvas::whiteImage() const
{
    QImage white(m_deviceSize, QImage::Format_RGB32);
    white.setDevicePixelRatio(m_ratio);
    // QImage memory starts uninitialised.
    white.fill(Qt::white);
    return white;
}

void Canvas::setPenWidth(int width)
{
    m_penWidth = std::max(width, 1);
}

void Canvas::moveTo(int x, int y)
{
    m_penPosition = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    const QPoint from = m_penPosition;
    const QPoint to(x, y);
    m_penPosition = to;
    if (!makeSurface())
        return;
    const QRect area = toQRect(lineArea({from.x(), from.y()}, {x, y}, m_penWidth));
    // Two pixels wide, QPainter's dot depends on where it falls; wider ones do not.
    if (from == to && m_penWidth > 2) {
        const DotStamp &dot = dotStamp(m_penWidth);
        if (dot.isUsable()) {
            // A dot that changes no pixel, as the food does on most steps,
            // gives the window nothing to show.
            if (m_changes.keep(toDevicePixels(area), m_image) && dot.stamp(m_image, x, y, m_penRgb))
                m_changes.beginChange();
            return;
        }
    }
    m_changes.touch(toDevicePixels(area), m_image);

    QPainter painter(&m_image);
    // Aliased: with antialiasing a white dot over a dot of the same size leaves
    // a grey ring, and erasing must remove every pixel.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(m_penRgb), m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Qt draws nothing for a zero-length line; the point keeps the round cap's disc.
    // A one-pixel pen already lands on whole pixels and needs no centring.
    if (from == to && m_penWidth == 1)
        painter.drawPoint(to);
    else if (from == to)
        painter.drawPoint(pixelCentre(to));
    else if (m_penWidth == 1)
        painter.drawLine(from, to);
    else
        painter.drawLine(pixelCentre(from), pixelCentre(to));
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (!makeSurface())
        return;
    const QRect area = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    m_changes.touch(toDevicePixels(toQRect(rectangleArea(x1, y1, x2, y2, m_penWidth))), m_image);

    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area, QColor(BrushColor));
    painter.setPen(QPen(QColor(m_penRgb), m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(pixelCentre(area.topLeft()), pixelCentre(area.bottomRight())));
}

void Canvas::textOut(int x, int y, const QString &text)
{
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const QRect cells(x, y, metrics.horizontalAdvance(text), metrics.height());
    m_penPosition = QPoint(x + cells.width(), y);
    if (!makeSurface())
        return;
    // drawText places the baseline; the cells begin at the top-left corner.
    const QPoint baseline(x, y + metrics.ascent());
    // A glyph may reach past its cell, and its smoothed edge a pixel further.
    m_changes.touch(toDevicePixels(cells | metrics.boundingRect(text).translated(baseline).adjusted(-1, -1, 1, 1)),
                    m_image);

    QPainter painter(&m_image);
    painter.setFont(font);
    painter.fillRect(cells, QColor(BrushColor));
    painter.setPen(QApplication::palette().color(QPalette::ButtonText));
    painter.drawText(baseline, text);
}

const DotStamp &Canvas::dotStamp(int penWidth)
{
    if (m_lastStamp && m_lastStampWidth == penWidth)
        return *m_lastStamp;
    auto found = m_stamps.find(penWidth);
    if (found == m_stamps.end())
        found = m_stamps.emplace(penWidth, DotStamp(penWidth, m_stampRatio)).first;
    m_lastStamp = &found->second;
    m_lastStampWidth = penWidth;
    return found->second;
}

const std::vector<QRect> &Canvas::takeChangedPixels()
{
    return m_changes.takeChangedRects(m_image);
}

QRegion Canvas::takeChangedArea()
{
    QRegion logical;
    for (const QRect &part : takeChangedPixels())
        logical += toLogical(part);
    return logical;
}

QRect Canvas::toDevicePixels(const QRect &area) const
{
    if (m_ratio == 1.0)
        return area;
    return QRectF(QPointF(area.topLeft()) * m_ratio, QSizeF(area.size()) * m_ratio).toAlignedRect();
}

QRect Canvas::toLogical(const QRect &devicePixels) const
{
    return QRectF(QPointF(devicePixels.topLeft()) / m_ratio, QSizeF(devicePixels.size()) / m_ratio).toAlignedRect();
}
