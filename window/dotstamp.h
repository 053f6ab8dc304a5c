#pragma once

#include <QImage>
#include <QRect>

#include <vector>

// A round dot of one pen width, rendered once by QPainter and then stamped
// pixel for pixel: drawing each dot through QPainter flattens a circle into
// a polygon every time, which is most of what a step costs.
class DotStamp
{
public:
    // An empty stamp when the ratio is not a whole number: there the same dot
    // covers different pixels at different places, and QPainter must draw it.
    DotStamp(int penWidth, qreal devicePixelRatio);

    bool isUsable() const { return m_usable; }
    // Paints the dot centred on logical (x, y), clipped to the image; tells
    // whether any pixel changed.
    bool stamp(QImage &image, int x, int y, QRgb color) const;

private:
    // Calls visit(row, left, right) for each span of the dot centred on
    // logical (x, y), in device pixels clipped to the image, until it
    // answers true; tells whether it did.
    template<typename Visit>
    bool visitSpans(const QImage &image, int x, int y, Visit visit) const;

    struct Span
    {
        int dy, left, right; // device pixels, relative to the dot's anchor
    };

    std::vector<Span> m_spans;
    // What the spans cover, relative to the anchor.
    QRect m_bounds;
    int m_ratio = 1;
    bool m_usable = false;
};
