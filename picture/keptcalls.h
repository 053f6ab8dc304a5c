#pragma once

#include "windowgeometry.h"
#include "windowservices.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One drawing call as the picture keeps it, to draw it again at a new scale.
struct KeptCall
{
    enum class Kind { Line, Rectangle, Text };

    Kind kind = Kind::Line;
    // The pen's colour, or the text's.
    TColor color = clWhite;
    int penWidth = 1;
    // A line's ends, the same for a dot; a rectangle's corners; a text's
    // point is to.
    PixelPoint from;
    PixelPoint to;
    // The picture's size in the game's pixels when the call was drawn, or
    // the smallest it has had since: the call's pixels beyond it are gone.
    int clipWidth = 0;
    int clipHeight = 0;
    std::string text;
};

// The drawing calls whose pixels may still be seen, in the order they were
// drawn: drawn again in that order from white, at any scale, they give the
// picture that scale would have shown had it been there from the start.
//
// They are few, however long a game runs and however large its window:
// - a clear drops them all;
// - a dot drops the kept dot of the same centre and pen width, whose pixels
//   it covers at every scale;
// - white calls older than every kept call of another colour paint white
//   on white, and are forgotten.
// Each step erases every segment with a dot of its own centre and width and
// draws the food again, and a crash is followed by nothing but a restart's
// clear. So the game never has more than its last step's dots, the food
// and its eraser, and the crash text to keep, some twenty-five calls: the
// dots' table never grows past its first 256 places.
class KeptCalls
{
public:
    KeptCalls();

    // A line of no length: the game's round dot. In the header, as a step
    // keeps some twenty of them and a call would cost more than keeping one.
    void keepDot(PixelPoint centre, int penWidth, TColor color, int clipWidth, int clipHeight)
    {
        Dot *dot = &placeOf(centre, penWidth);
        if (dot->penWidth == 0)
            dot = &newPlaceOf(centre, penWidth);
        *dot = {centre, penWidth, color, clipWidth, clipHeight, m_next++};
    }
    void keep(KeptCall call);
    void clear();
    // The picture has shrunk to this size in the game's pixels: what lay
    // beyond is gone, and comes back white if it grows again.
    void cutTo(int width, int height);
    // In the order they were drawn.
    void forEach(const std::function<void(const KeptCall &call)> &draw) const;

private:
    struct Dot
    {
        PixelPoint centre;
        // 0 for a free place in the table.
        int penWidth = 0;
        TColor color = clWhite;
        int clipWidth = 0;
        int clipHeight = 0;
        std::uint64_t number = 0;
    };

    struct Other
    {
        KeptCall call;
        std::uint64_t number = 0;
    };

    // The dot's own place, or the free one where it goes: the first from
    // its hash on.
    Dot &placeOf(PixelPoint centre, int penWidth)
    {
        const std::uint32_t key = std::uint32_t(centre.x) ^ std::uint32_t(centre.y) << 16 ^ std::uint32_t(penWidth) << 8;
        const std::size_t last = m_dots.size() - 1;
        for (std::size_t i = (key * 0x9E3779B1u) >> m_hashShift;; i = (i + 1) & last) {
            Dot &dot = m_dots[i];
            if (dot.penWidth == 0 || (dot.penWidth == penWidth && dot.centre == centre))
                return dot;
        }
    }
    // For a dot not kept yet: where it goes, once there is room.
    Dot &newPlaceOf(PixelPoint centre, int penWidth);
    // Drops the calls that can no longer be seen, and gives the dots a
    // table at most a quarter full.
    void forgetUnseen();
    std::uint64_t oldestColoured() const;

    // The dots by their centre and width, in a table a step finds them in
    // at once: searching for the dot a new one covers costs more than
    // painting it. At most one of each is kept, the last drawn.
    std::vector<Dot> m_dots;
    // A hash's top bits, as many as number the table's places.
    int m_hashShift = 0;
    std::size_t m_dotCount = 0;
    // The lines, rectangles and texts.
    std::vector<Other> m_others;
    std::size_t m_othersAfterForgetting = 0;
    // Each call kept is numbered in the order it was drawn.
    std::uint64_t m_next = 0;
    // Room for the dots seen while their table is made anew.
    std::vector<Dot> m_seenDots;
};
