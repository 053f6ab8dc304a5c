#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// The window's drawing surface: a QImage that the window paints itself from.
// Every call draws at once and reports the rectangle it touched, so the
// window can ask for a repaint of just that part.
class Canvas
{
public:
    using DamageHandler = std::function<void(const QRect &)>;

    Canvas();

    // Keeps what is drawn; area that is new is white. Sizes are in logical pixels.
    void resize(const QSize &size, qreal devicePixelRatio = 1.0);
    void clear();
    void setDamageHandler(DamageHandler handler) { m_onDamage = std::move(handler); }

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
    void damage(const QRect &area);

    QImage m_image;
    QPoint m_penPosition;
    int m_penWidth = 1;
    QColor m_penColor = Qt::black;
    QColor m_brushColor = Qt::white;
    DamageHandler m_onDamage;
};
