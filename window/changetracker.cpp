#include "changetracker.h"

#include <algorithm>
#include <cstring>

void ChangeTracker::touch(const QRect &devicePixels, const QSize &surfaceSize)
{
    const QRect area = devicePixels & QRect(QPoint(0, 0), surfaceSize);
    if (area.isEmpty())
        return;
    beginChange();
    if (m_allChanged)
        return;
    // A clear of the window: comparing would cost more than showing it all.
    if (qint64(area.width()) * area.height() * 2 > qint64(surfaceSize.width()) * surfaceSize.height()) {
        touchAll();
        return;
    }
    m_touched.push_back(area);
}

void ChangeTracker::touchAll()
{
    m_touched.clear();
    m_allChanged = true;
    beginChange();
}

QRegion ChangeTracker::takeChanged(const QImage &surface)
{
    QRegion changed;
    if (m_allChanged || m_shown.size() != surface.size()) {
        // A deep copy: the shown picture must not follow the surface's drawing.
        m_shown = surface.copy();
        changed = surface.rect();
    } else {
        for (const QRect &area : m_touched) {
            const QRect part = changedPart(area, surface);
            if (part.isEmpty())
                continue;
            changed += part;
            // The next compare sees this part as shown, so overlapping areas report it once.
            const int bytes = part.width() * int(sizeof(QRgb));
            for (int y = part.top(); y <= part.bottom(); ++y) {
                std::memcpy(reinterpret_cast<QRgb *>(m_shown.scanLine(y)) + part.left(),
                            reinterpret_cast<const QRgb *>(surface.constScanLine(y)) + part.left(), bytes);
            }
        }
    }
    m_touched.clear();
    m_allChanged = false;
    m_changing = false;
    return changed;
}

void ChangeTracker::beginChange()
{
    if (m_changing)
        return;
    m_changing = true;
    if (m_onChange)
        m_onChange();
}

// The smallest rectangle of the area where the surface differs from what was shown.
QRect ChangeTracker::changedPart(const QRect &area, const QImage &surface) const
{
    int left = area.right() + 1, right = area.left() - 1, top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *was = reinterpret_cast<const QRgb *>(m_shown.constScanLine(y));
        const auto *is = reinterpret_cast<const QRgb *>(surface.constScanLine(y));
        bool rowChanged = false;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (was[x] != is[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                rowChanged = true;
            }
        }
        if (!rowChanged)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
