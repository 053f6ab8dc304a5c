#pragma once

#include "changetracker.h"
#include "dotstamp.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <unordered_map>

// The window's drawing surface: a QImage that the window paints itself from.
// A ChangeTracker tells which pixels the window still has to show.
//
// The pixels are made, white, when first drawn on or read: the window is
// mapped before anything needs them, and making them costs more of its start
// than anything else of the game's (each page of a new image faults in on
// its first write).
class Canvas
{
public:
    using ChangeListener = ChangeTracker::ChangeListener;

    // Keeps what is drawn; area that is new is white. Sizes are in logical pixels.
    void resize(const QSize &size, qreal devicePixelRatio = 1.0);
    void clear();
    // Called at the first drawing after the changes were last taken.
    void setChangeListener(ChangeListener listener) { m_changes.setChangeListener(std::move(listener)); }
    // Where the pixels differ from when the changes were last taken, in
    // logical pixels; starts counting afresh.
    QRegion takeChangedArea();
    // The same in device pixels, as rectangles that may overlap; valid until
    // the next take.
    const std::vector<QRect> &takeChangedPixels();

    void setPenWidth(int width);
    void setPenColor(const QColor &color) { m_penRgb = color.rgb(); }
    // Opaque, as 0xffRRGGBB.
    void setPenRgb(QRgb color) { m_penRgb = color; }
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    void textOut(int x, int y, const QString &text);

    const QImage &image();
    QPoint penPosition() const { return m_penPosition; }

private:
    // The brush never changes from white, the window's colour: rectangles and
    // text cells are filled with it.
    static constexpr QRgb BrushColor = qRgb(255, 255, 255);

    // Whether there are pixels to draw on: none while the size is empty.
    bool makeSurface();
    QImage whiteImage() const;
    QRect toDevicePixels(const QRect &area) const;
    const DotStamp &dotStamp(int penWidth);
    QRect toLogical(const QRect &devicePixels) const;

    QSize m_deviceSize;
    qreal m_ratio = 1.0;
    QImage m_image;
    QPoint m_penPosition;
    int m_penWidth = 1;
    QRgb m_penRgb = qRgb(0, 0, 0);
    ChangeTracker m_changes;
    // One stamp per pen width in use, for the surface's pixel ratio.
    std::unordered_map<int, DotStamp> m_stamps;
    qreal m_stampRatio = 1.0;
    // The one asked for last: a step asks some thirty times, for two widths.
    const DotStamp *m_lastStamp = nullptr;
    int m_lastStampWidth = 0;
};
