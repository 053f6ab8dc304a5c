#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <functional>
#include <vector>

// Which pixels of a surface differ from what the window last showed. It keeps
// a copy of the shown picture and compares only where drawing went since, so
// a step that erases and redraws the whole snake reports little more than its
// two ends.
class ChangeTracker
{
public:
    using ChangeListener = std::function<void()>;

    // Called at the first drawing after the changes were last taken.
    void setChangeListener(ChangeListener listener) { m_onChange = std::move(listener); }

    // From the first drawing after the changes were last taken until the next take.
    bool isChanging() const { return m_changing; }
    // Drawing that is sure to change the surface is about to: the listener
    // hears of it now.
    void beginChange();
    // Drawing may have changed these device pixels of the surface.
    void touch(const QRect &devicePixels, const QSize &surfaceSize);
    // Everything changed: a new surface, or a clear of the window.
    void touchAll();
    // Where the surface differs from what was last taken, in device pixels;
    // from now on the surface counts as shown.
    QRegion takeChanged(const QImage &surface);
    // The same as rectangles, which may overlap; valid until the next take.
    // Cheaper than a region when each goes to the screen as it is.
    const std::vector<QRect> &takeChangedRects(const QImage &surface);

private:
    QRect changedPart(const QRect &area, const QImage &surface) const;

    QImage m_shown;
    std::vector<QRect> m_touched;
    std::vector<QRect> m_changed;
    bool m_allChanged = true;
    bool m_changing = false;
    ChangeListener m_onChange;
};
