#include "canvas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>

namespace {

// Aliased drawing: with antialiasing a white dot over a dot of the same size
// leaves a grey ring, and erasing must remove every pixel.
QPainter::RenderHints renderHints()
{
    return {};
}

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
}

void Canvas::clear()
{
    m_image.fill(Qt::white);
}

void Canvas::setPenWidth(int width)
{
    m_penWidth = std::max(width, 1);
}

void Canvas::setPenColor(const QColor &color)
{
    m_penColor = color;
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

    QPainter painter(&m_image);
    painter.setRenderHints(renderHints());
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

    const int reach = m_penWidth / 2 + 1;
    damage(QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach));
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (m_image.isNull())
        return;
    const QRect area = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();

    QPainter painter(&m_image);
    painter.setRenderHints(renderHints());
    painter.fillRect(area, m_brushColor);
    painter.setPen(QPen(m_penColor, m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(pixelCentre(area.topLeft()), pixelCentre(area.bottomRight())));

    const int reach = m_penWidth / 2 + 1;
    damage(area.adjusted(-reach, -reach, reach, reach));
}

void Canvas::textOut(int x, int y, const QString &text)
{
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const QRect cells(x, y, metrics.horizontalAdvance(text), metrics.height());
    m_penPosition = QPoint(x + cells.width(), y);
    if (m_image.isNull())
        return;

    QPainter painter(&m_image);
    painter.setFont(font);
    painter.fillRect(cells, m_brushColor);
    painter.setPen(QApplication::palette().color(QPalette::ButtonText));
    // drawText places the baseline; the cells begin at the top-left corner.
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    damage(cells);
}

void Canvas::damage(const QRect &area)
{
    if (m_onDamage)
        m_onDamage(area);
}
