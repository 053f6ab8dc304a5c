/*
 * Keeps the calls needed to draw the picture again: dots in a hash table with linear probing, the
 * rest in a list, both numbered from one counter. When either grows too full, forgetUnseen drops
 * what no longer shows and rebuilds the table. forEach merges the two by number. The search in
 * placeOf ends only at a match or a free place, so the table must never fill up.
 */
#include "keptcalls.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t SmallestTable = 256;

bool isWhite(TColor color)
{
    // The top byte is left out of the comparison.
    return (color & 0xFFFFFF) == clWhite;
}

// White calls older than the oldest call of another colour paint white on
// white; a call cut down to nothing paints nothing.
bool isSeen(TColor color, std::uint64_t number, int clipWidth, int clipHeight, std::uint64_t oldestColoured)
{
    return (!isWhite(color) || number > oldestColoured) && clipWidth > 0 && clipHeight > 0;
}

} // namespace

KeptCalls::KeptCalls()
{
    // Makes the first table; placeOf cannot search an empty one.
    forgetUnseen();
}

KeptCalls::Dot &KeptCalls::newPlaceOf(PixelPoint centre, int penWidth)
{
    // At most half full, so that a dot finds its place in a try or two.
    if ((m_dotCount + 1) * 2 > m_dots.size())
        forgetUnseen();
    ++m_dotCount;
    // Looked up again, since forgetUnseen may have rebuilt the table and moved every place.
    return placeOf(centre, penWidth);
}

void KeptCalls::keep(KeptCall call)
{
    m_others.push_back({std::move(call), m_next++});
    // Waiting until the list has doubled and 32 more spreads the cost of tidying: with 10 calls
    // left last time, the 53rd sets it off.
    if (m_others.size() > 2 * m_othersAfterForgetting + 32)
        forgetUnseen();
}

void KeptCalls::clear()
{
    // The table keeps its size, so the hash shift stays right.
    std::fill(m_dots.begin(), m_dots.end(), Dot{});
    m_dotCount = 0;
    m_others.clear();
    m_othersAfterForgetting = 0;
}

void KeptCalls::cutTo(int width, int height)
{
    for (Dot &dot : m_dots) {
        dot.clipWidth = std::min(dot.clipWidth, width);
        dot.clipHeight = std::min(dot.clipHeight, height);
    }
    for (Other &other : m_others) {
        other.call.clipWidth = std::min(other.call.clipWidth, width);
        other.call.clipHeight = std::min(other.call.clipHeight, height);
    }
}

std::uint64_t KeptCalls::oldestColoured() const
{
    // With no coloured call in sight this stays above every number given out, so all white calls
    // count as unseen.
    std::uint64_t oldest = m_next;
    for (const Dot &dot : m_dots) {
        if (dot.penWidth != 0 && !isWhite(dot.color) && dot.clipWidth > 0 && dot.clipHeight > 0)
            oldest = std::min(oldest, dot.number);
    }
    for (const Other &other : m_others) {
        if (!isWhite(other.call.color) && other.call.clipWidth > 0 && other.call.clipHeight > 0)
            oldest = std::min(oldest, other.number);
    }
    return oldest;
}

void KeptCalls::forgetUnseen()
{
    const std::uint64_t oldest = oldestColoured();
    m_seenDots.clear();
    for (const Dot &dot : m_dots) {
        // Set aside first, because the table is wiped before they are put back.
        if (dot.penWidth != 0 && isSeen(dot.color, dot.number, dot.clipWidth, dot.clipHeight, oldest))
            m_seenDots.push_back(dot);
    }
    std::size_t size = std::max(SmallestTable, m_dots.size());
    // The places double until there is room: 63 dots fit in 256, 64 need 512.
    while ((m_seenDots.size() + 1) * 4 > size)
        size *= 2;
    m_dots.assign(size, Dot{});
    m_seenDots.reserve(size / 4);
    // Leaves as many top bits of the 32-bit hash as number the places: 256 halves eight times, so
    // the shift is 24 and the index runs from 0 to 255.
    m_hashShift = 32;
    for (std::size_t places = size; places > 1; places /= 2)
        --m_hashShift;
    for (const Dot &dot : m_seenDots)
        placeOf(dot.centre, dot.penWidth) = dot;
    m_dotCount = m_seenDots.size();

    m_others.erase(std::remove_if(m_others.begin(), m_others.end(),
                                  [oldest](const Other &other) {
                                      return !isSeen(other.call.color, other.number, other.call.clipWidth,
                                                     other.call.clipHeight, oldest);
                                  }),
                   m_others.end());
    m_othersAfterForgetting = m_others.size();
}

void KeptCalls::forEach(const std::function<void(const KeptCall &call)> &draw) const
{
    // Each call's number, and where it is: a place in the dots' table, or
    // past the table's end, among the others.
    std::vector<std::pair<std::uint64_t, std::size_t>> order;
    for (std::size_t i = 0; i < m_dots.size(); ++i) {
        if (m_dots[i].penWidth != 0)
            order.emplace_back(m_dots[i].number, i);
    }
    for (std::size_t i = 0; i < m_others.size(); ++i)
        order.emplace_back(m_others[i].number, m_dots.size() + i);
    // No two calls share a number, so the sort gives the drawing order.
    std::sort(order.begin(), order.end());
    for (const auto &[number, place] : order) {
        if (place >= m_dots.size()) {
            draw(m_others[place - m_dots.size()].call);
            continue;
        }
        const Dot &dot = m_dots[place];
        // The kind stays Line, and equal ends make it a dot.
        KeptCall call;
        call.color = dot.color;
        call.penWidth = dot.penWidth;
        call.from = dot.centre;
        call.to = dot.centre;
        call.clipWidth = dot.clipWidth;
        call.clipHeight = dot.clipHeight;
        draw(call);
    }
}
