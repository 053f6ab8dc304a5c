#pragma once

#include "textimage.h"
#include "windowservices.h"

#include <string>

// A text as GDI writes it in the system's message font, the one dialogs
// and message boxes use, in that colour on white cells, with as many
// screen pixels to each of the game's as the pixel ratio says; as the
// picture's 0xFFRRGGBB words, covering every pixel its glyphs reach.
TextImage gdiTextImage(const std::wstring &text, TColor color, double pixelRatio);
