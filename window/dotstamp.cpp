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
        }
    }
}

void DotStamp::stamp(QImage &image, int x, int y, QRgb color) const
{
    const int anchorX = x * m_ratio;
    const int anchorY = y * m_ratio;
    // Once per dot: each scanLine() would check again whether the image is shared.
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Span &span : m_spans) {
        const int row = anchorY + span.dy;
        if (row < 0 || row >= image.height())
            continue;
        const int left = std::max(anchorX + span.left, 0);
        const int right = std::min(anchorX + span.right, image.width() - 1);
        if (left > right)
            continue;
        auto *pixels = reinterpret_cast<QRgb *>(bits + row * stride);
        std::fill(pixels + left, pixels + right + 1, color);
    }
}
