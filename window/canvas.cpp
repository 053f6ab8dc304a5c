#include "canvas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>

namespace {

// Qt centres an aliased round point on a pixel corner; half a pixel further
// the disc is centred on the pixel itself.
QPointF pixelCentre(QPoint p)
{
    return QPointF(p.x() + 0.5, p.y() + 0.5);
}

} // namespace

Canvas::Canvas()
{
    resize(QSize(0, 0));
}

void Canvas::resize(const QSize &size, qreal devicePixelRatio)
{
    const QSize deviceSize = (QSizeF(size) * devicePixelRatio).toSize();
    if (deviceSize == m_image.size() && devicePixelRatio == m_image.devicePixelRatio())
        return;

    QImage resized(deviceSize, QImage::Format_RGB32);
    resized.setDevicePixelRatio(devicePixelRatio);
    // QImage memory starts uninitialised; whatever the old surface did not cover is white.
    resized.fill(Qt::white);
    if (!m_image.isNull() && !resized.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(QPointF(0, 0), m_image);
    }
    m_image = resized;
    m_changes.touchAll();
}

void Canvas::clear()
{
    m_image.fill(Qt::white);
    m_changes.touchAll();
}

void Canvas::setPenWidth(int width)
{
    m_penWidth = std::max(width, 1);
}

void Canvas::setPenColor(const QColor &color)
{
    m_penColor = color;
    m_penRgb = color.rgb();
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
    if (m_image.isNull())
        return;
    const int reach = m_penWidth / 2 + 1;
    const QRect area(QPoint(std::min(from.x(), to.x()) - reach, std::min(from.y(), to.y()) - reach),
                     QPoint(std::max(from.x(), to.x()) + reach, std::max(from.y(), to.y()) + reach));
    // Two pixels wide, QPainter's dot depends on where it falls; wider ones do not.
    if (from == to && m_penWidth > 2) {
        const DotStamp &dot = dotStamp();
        if (dot.isUsable()) {
            // A dot drawn again as it stands, as the food is on every step,
            // leaves nothing for the window to compare.
            if (dot.stamp(m_image, x, y, m_penRgb))
                touch(area);
            return;
        }
    }
    touch(area);

    QPainter painter(&m_image);
    // Aliased: with antialiasing a white dot over a dot of the same size leaves
    // a grey ring, and erasing must remove every pixel.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_penColor, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
    if (m_image.isNull())
        return;
    const QRect area = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    const int reach = m_penWidth / 2 + 1;
    touch(area.adjusted(-reach, -reach, reach, reach));

    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area, QColor(BrushColor));
    painter.setPen(QPen(m_penColor, m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(pixelCentre(area.topLeft()), pixelCentre(area.bottomRight())));
}

void Canvas::textOut(int x, int y, const QString &text)
{
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const QRect cells(x, y, metrics.horizontalAdvance(text), metrics.height());
    m_penPosition = QPoint(x + cells.width(), y);
    if (m_image.isNull())
        return;
    // drawText places the baseline; the cells begin at the top-left corner.
    const QPoint baseline(x, y + metrics.ascent());
    // A glyph may reach past its cell, and its smoothed edge a pixel further.
    touch(cells | metrics.boundingRect(text).translated(baseline).adjusted(-1, -1, 1, 1));

    QPainter painter(&m_image);
    painter.setFont(font);
    painter.fillRect(cells, QColor(BrushColor));
    painter.setPen(QApplication::palette().color(QPalette::ButtonText));
    painter.drawText(baseline, text);
}

const DotStamp &Canvas::dotStamp()
{
    const qreal ratio = m_image.devicePixelRatio();
    if (ratio != m_stampRatio) {
        m_stamps.clear();
        m_stampRatio = ratio;
    }
    auto found = m_stamps.find(m_penWidth);
    if (found == m_stamps.end())
        found = m_stamps.emplace(m_penWidth, DotStamp(m_penWidth, ratio)).first;
    return found->second;
}

QRegion Canvas::takeChangedArea()
{
    QRegion logical;
    for (const QRect &part : takeChangedPixels())
        logical += toLogical(part);
    return logical;
}

void Canvas::touch(const QRect &area)
{
    const qreal ratio = m_image.devicePixelRatio();
    if (ratio == 1.0) {
        m_changes.touch(area, m_image.size());
        return;
    }
    m_changes.touch(QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect(),
                    m_image.size());
}

QRect Canvas::toLogical(const QRect &devicePixels) const
{
    const qreal ratio = m_image.devicePixelRatio();
    return QRectF(QPointF(devicePixels.topLeft()) / ratio, QSizeF(devicePixels.size()) / ratio).toAlignedRect();
}
