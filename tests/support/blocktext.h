#pragma once

#include "pixellayout.h"
#include "textimage.h"

#include <string>

// How the tests' layers draw a text: a solid grey block, 7 of the game's
// pixels to a character and 15 high, with no glyph reaching past it, at
// the scale asked for.
constexpr TColor BlockTextColor = 0x808080;
constexpr int BlockCharacterWidth = 7;
constexpr int BlockTextHeight = 15;

TextImage blockText(const std::string &text, double scale, PixelLayout layout);
