#pragma once

#include <QRect>
#include <QRectF>

// A rectangle of the game's pixels in the screen's, at pixelRatio device
// pixels to each game pixel: exact, so its edges may fall inside a screen
// pixel; toAlignedRect() gives the screen pixels it touches.
inline QRectF toScreenRect(const QRect &game, qreal pixelRatio)
{
    return QRectF(QPointF(game.topLeft()) * pixelRatio, QSizeF(game.size()) * pixelRatio);
}
