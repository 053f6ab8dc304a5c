#include "dotstamp.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

DotStamp::DotStamp(int penWidth, qreal devicePixelRatio)
{
    if (devicePixelRatio != std::floor(devicePixelRatio) || devicePixelRatio < 1)
        return;
    m_ratio = int(devicePixelRatio);
    m_usable = true;

    // Rendered exactly as the canvas would draw it, at a whole logical point.
    const int anchor = penWidth / 2 + 2;
    QImage sample(QSize(2 * anchor + 1, 2 * anchor + 1) * m_ratio, QImage::Format_ARGB32_Premultiplied);
    sample.setDevicePixelRatio(m_ratio);
    sample.fill(Qt::transparent);
    {
        QPainter painter(&sample);
        painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPoint(QPointF(anchor + 0.5, anchor + 0.5));
    }
    const int origin = anchor * m_ratio;
    for (int y = 0; y < sample.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(sample.constScanLine(y));
        int x = 0;
        while (x < sample.width()) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < sample.width() && qAlpha(row[x]) != 0)
                ++x;
            m_spans.push_back({y - origin, left - origin, x - 1 - origin});
            m_bounds |= QRect(QPoint(left - origin, y - origin), QPoint(x - 1 - origin, y - origin));
        }
    }
}

template<typename Visit>
bool DotStamp::visitSpans(const QImage &image, int x, int y, Visit visit) const
{
    const int anchorX = x * m_ratio;
    const int anchorY = y * m_ratio;
    // Asked once per dot: each is a call into Qt.
    const int width = image.width();
    const int height = image.height();
    // Most dots lie wholly inside and need no clipping, span by span.
    const bool inside = anchorX + m_bounds.left() >= 0 && anchorX + m_bounds.right() < width
                        && anchorY + m_bounds.top() >= 0 && anchorY + m_bounds.bottom() < height;
    for (const Span &span : m_spans) {
        const int row = anchorY + span.dy;
        int left = anchorX + span.left;
        int right = anchorX + span.right;
        if (!inside) {
            if (row < 0 || row >= height)
                continue;
            left = std::max(left, 0);
            right = std::min(right, width - 1);
            if (left > right)
                continue;
        }
        if (visit(row, left, right))
            return true;
    }
    return false;
}

bool DotStamp::stamp(QImage &image, int x, int y, QRgb color) const
{
    // bits() checks whether the image is shared; scanLine() would on every row.
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    bool changed = false;
    visitSpans(image, x, y, [&](int row, int left, int right) {
        auto *pixels = reinterpret_cast<QRgb *>(bits + row * stride);
        // A row already in the colour is left as it is.
        int column = left;
        while (column <= right && pixels[column] == color)
            ++column;
        changed |= column <= right;
        // A plain loop: the compiler fills four pixels a store.
        for (; column <= right; ++column)
            pixels[column] = color;
        return false;
    });
    return changed;
}
