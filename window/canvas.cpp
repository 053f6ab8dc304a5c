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
    markAllChanged();
}

void Canvas::clear()
{
    m_image.fill(Qt::white);
    markAllChanged();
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
    const int reach = m_penWidth / 2 + 1;
    rememberBefore(QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach));
    // Two pixels wide, QPainter's dot depends on where it falls; wider ones do not.
    if (from == to && m_penWidth > 2) {
        const DotStamp &dot = dotStamp();
        if (dot.isUsable()) {
            dot.stamp(m_image, x, y, m_penColor.rgb());
            return;
        }
    }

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
    rememberBefore(area.adjusted(-reach, -reach, reach, reach));

    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area, m_brushColor);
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
    rememberBefore(cells);

    QPainter painter(&m_image);
    painter.setFont(font);
    painter.fillRect(cells, m_brushColor);
    painter.setPen(QApplication::palette().color(QPalette::ButtonText));
    // drawText places the baseline; the cells begin at the top-left corner.
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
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
    QRegion changed;
    if (m_allChanged) {
        changed = toLogical(m_image.rect());
    } else {
        for (const auto &[tile, before] : m_before) {
            const QRect part = changedPart(tile, before);
            if (!part.isEmpty())
                changed += toLogical(part);
        }
    }
    m_before.clear();
    m_allChanged = false;
    m_changing = false;
    return changed;
}

// Keeps the tiles under the area as they are now, the first time they are touched.
void Canvas::rememberBefore(const QRect &area)
{
    const qreal ratio = m_image.devicePixelRatio();
    const QRect pixels = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect()
                         & m_image.rect();
    if (pixels.isEmpty() || m_allChanged)
        return;
    beginChange();
    // A clear of the window: comparing would cost more than repainting it all.
    if (qint64(pixels.width()) * pixels.height() * 2 > qint64(m_image.width()) * m_image.height()) {
        m_allChanged = true;
        m_before.clear();
        return;
    }
    const int columns = (m_image.width() + TileSize - 1) / TileSize;
    for (int row = pixels.top() / TileSize; row <= pixels.bottom() / TileSize; ++row) {
        for (int column = pixels.left() / TileSize; column <= pixels.right() / TileSize; ++column) {
            const int tile = row * columns + column;
            if (m_before.count(tile) == 0) {
                const QRect tileRect(column * TileSize, row * TileSize, TileSize, TileSize);
                m_before.emplace(tile, m_image.copy(tileRect & m_image.rect()));
            }
        }
    }
}

void Canvas::markAllChanged()
{
    m_before.clear();
    m_allChanged = true;
    beginChange();
}

void Canvas::beginChange()
{
    if (m_changing)
        return;
    m_changing = true;
    if (m_onChange)
        m_onChange();
}

// The smallest rectangle of the tile, in device pixels, where the surface differs from before.
QRect Canvas::changedPart(int tile, const QImage &before) const
{
    const int columns = (m_image.width() + TileSize - 1) / TileSize;
    const QPoint origin((tile % columns) * TileSize, (tile / columns) * TileSize);
    int left = before.width(), right = -1, top = before.height(), bottom = -1;
    for (int y = 0; y < before.height(); ++y) {
        const auto *was = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *is = reinterpret_cast<const QRgb *>(m_image.constScanLine(origin.y() + y)) + origin.x();
        for (int x = 0; x < before.width(); ++x) {
            if (was[x] != is[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(origin.x() + left, origin.y() + top), QPoint(origin.x() + right, origin.y() + bottom));
}

QRect Canvas::toLogical(const QRect &devicePixels) const
{
    const qreal ratio = m_image.devicePixelRatio();
    return QRectF(QPointF(devicePixels.topLeft()) / ratio, QSizeF(devicePixels.size()) / ratio).toAlignedRect();
}
