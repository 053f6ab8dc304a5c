#include "changetracker.h"

#include "pixelcopy.h"

#include <algorithm>
#include <cstring>

void ChangeTracker::touch(const QRect &devicePixels, const QSize &surfaceSize)
{
    // Clipped here rather than with QRect's operator&, a call into Qt for each dot.
    const QRect area(QPoint(std::max(devicePixels.left(), 0), std::max(devicePixels.top(), 0)),
                     QPoint(std::min(devicePixels.right(), surfaceSize.width() - 1),
                            std::min(devicePixels.bottom(), surfaceSize.height() - 1)));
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
    // A step erases each dot and draws it again at the same place.
    if (std::find(m_touched.begin(), m_touched.end(), area) == m_touched.end())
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
    for (const QRect &part : takeChangedRects(surface))
        changed += part;
    return changed;
}

const std::vector<QRect> &ChangeTracker::takeChangedRects(const QImage &surface)
{
    m_changed.clear();
    if (m_allChanged || m_shown.size() != surface.size()) {
        // A deep copy: the shown picture must not follow the surface's drawing.
        m_shown = surface.copy();
        if (!surface.isNull())
            m_changed.push_back(surface.rect());
    } else {
        for (const QRect &area : m_touched) {
            const QRect part = changedPart(area, surface);
            if (part.isEmpty())
                continue;
            m_changed.push_back(part);
            // The next compare sees this part as shown, so overlapping areas report it once.
            copyPixels(m_shown, surface, part);
        }
    }
    m_touched.clear();
    m_allChanged = false;
    m_changing = false;
    return m_changed;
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
    const uchar *const shown = m_shown.constBits();
    const uchar *const drawn = surface.constBits();
    const qsizetype shownStride = m_shown.bytesPerLine(), drawnStride = surface.bytesPerLine();
    const std::size_t bytes = std::size_t(area.width()) * sizeof(QRgb);
    int left = area.right() + 1, right = area.left() - 1, top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *was = reinterpret_cast<const QRgb *>(shown + y * shownStride) + area.left();
        const auto *is = reinterpret_cast<const QRgb *>(drawn + y * drawnStride) + area.left();
        // Most rows of most areas are drawn back as they were.
        if (std::memcmp(was, is, bytes) == 0)
            continue;
        int first = 0;
        while (was[first] == is[first])
            ++first;
        int last = area.width() - 1;
        while (was[last] == is[last])
            --last;
        left = std::min(left, area.left() + first);
        right = std::max(right, area.left() + last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
