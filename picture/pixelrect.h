#pragma once

#include <algorithm>

// A rectangle of pixels; its right and bottom edges lie just outside it.
struct PixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(const PixelRect &inner) const
    {
        return left <= inner.left && top <= inner.top && right >= inner.right && bottom >= inner.bottom;
    }
    // The part inside the other; empty where they do not meet.
    PixelRect intersected(const PixelRect &other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // The smallest rectangle holding both.
    PixelRect united(const PixelRect &other) const
    {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    bool operator==(const PixelRect &other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};
