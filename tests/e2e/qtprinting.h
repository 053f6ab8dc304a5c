#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <ostream>

// Places and sizes in a failed check's message as numbers, not as bytes.
inline void PrintTo(const QPoint &point, std::ostream *out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << " x " << size.height();
}

inline void PrintTo(const QRect &rect, std::ostream *out)
{
    PrintTo(rect.topLeft(), out);
    *out << " ";
    PrintTo(rect.size(), out);
}
