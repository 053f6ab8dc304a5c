#pragma once

#include "dotstamp.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <functional>
#include <unordered_map>

// The window's drawing surface: a QImage that the window paints itself from.
// Every call draws at once. The canvas keeps what lay under each drawing
// since the window last asked, so the window repaints only the pixels that
// really changed: a step erases and redraws the whole snake, yet changes
// little more than its two ends.
class Canvas
{
public:
    using ChangeListener = std::function<void()>;

    Canvas();

    // Keeps what is drawn; area that is new is white. Sizes are in logical pixels.
    void resize(const QSize &size, qreal devicePixelRatio = 1.0);
    void clear();
    // Called at the first drawing after the changes were last taken.
    void setChangeListener(ChangeListener listener) { m_onChange = std::move(listener); }
    // Where the pixels differ from when the changes were last taken, in
    // logical pixels; starts counting afresh.
    QRegion takeChangedArea();

    void setPenWidth(int width);
    void setPenColor(const QColor &color);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    void textOut(int x, int y, const QString &text);

    const QImage &image() const { return m_image; }
    QPoint penPosition() const { return m_penPosition; }
    int penWidth() const { return m_penWidth; }
    QColor penColor() const { return m_penColor; }

private:
    static constexpr int TileSize = 16;

    void rememberBefore(const QRect &area);
    void markAllChanged();
    void beginChange();
    const DotStamp &dotStamp();
    QRect changedPart(int tile, const QImage &before) const;
    QRect toLogical(const QRect &devicePixels) const;

    QImage m_image;
    QPoint m_penPosition;
    int m_penWidth = 1;
    QColor m_penColor = Qt::black;
    QColor m_brushColor = Qt::white;
    ChangeListener m_onChange;
    // What each touched tile of the surface held before, by tile number.
    std::unordered_map<int, QImage> m_before;
    bool m_allChanged = false;
    // One stamp per pen width in use, for the surface's pixel ratio.
    std::unordered_map<int, DotStamp> m_stamps;
    qreal m_stampRatio = 0;
    bool m_changing = false;
};
