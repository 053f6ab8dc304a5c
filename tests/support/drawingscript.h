#pragma once

#include "windowservices.h"

#include <utility>

// Where the script writes its text, and how far its cells may reach: the
// one part the layers draw each in their own way.
constexpr int ScriptTextX = 210, ScriptTextY = 330;
constexpr int ScriptTextWidth = 180, ScriptTextHeight = 30;

// One fixed drawing, the same on every layer that draws through the
// picture: the clearing rectangle, dots of odd and even widths in the
// game's colours, cut by the edges too, a white dot wiping part of a black
// one, lines, an outlined rectangle, and a text. The layers' test programs
// draw it, and the screens that show it are held against each other.
inline void drawTheScript(WindowServices &window)
{
    window.setPenWidth(11);
    window.setPenColor(clWhite);
    window.rectangle(0, 0, window.Width(), window.Height());

    const int widths[] = {1, 2, 3, 4, 5, 10, 11, 12, 29, 30, 31};
    const TColor colours[] = {clMaroon, clBlack, clGreen};
    int x = 20;
    for (int i = 0; i < int(sizeof widths / sizeof widths[0]); ++i) {
        window.setPenWidth(widths[i]);
        window.setPenColor(colours[i % 3]);
        window.moveTo(x, 60 + 7 * i);
        window.lineTo(x, 60 + 7 * i);
        x += widths[i] + 14;
    }
    // Cut by each edge.
    window.setPenWidth(30);
    window.setPenColor(clGreen);
    for (const auto &[dotX, dotY] : {std::pair{0, 200}, std::pair{399, 230}, std::pair{200, 399}, std::pair{0, 399}}) {
        window.moveTo(dotX, dotY);
        window.lineTo(dotX, dotY);
    }
    // A white dot over part of a black one, as the game erases.
    window.setPenColor(clBlack);
    window.moveTo(120, 180);
    window.lineTo(120, 180);
    window.setPenWidth(11);
    window.setPenColor(clWhite);
    window.moveTo(128, 185);
    window.lineTo(128, 185);
    // Lines, one slanting.
    window.setPenWidth(3);
    window.setPenColor(clMaroon);
    window.moveTo(180, 150);
    window.lineTo(300, 150);
    window.lineTo(340, 210);
    // An outlined rectangle, filled with the white brush over a dot.
    window.setPenWidth(20);
    window.setPenColor(clGreen);
    window.moveTo(90, 300);
    window.lineTo(90, 300);
    window.setPenWidth(5);
    window.setPenColor(clBlack);
    window.rectangle(40, 270, 160, 340);

    window.textOut(ScriptTextX, ScriptTextY, "Kriblo 1234");
}
