#pragma once

#include "keytable.h"

#include <cstdint>

// Keys as browsers name them, by what they type (KeyboardEvent.key) and
// where they lie (KeyboardEvent.code), and the key table's code each is
// for the game: the five keys it acts on, whatever place they are typed
// from, and every other key, the browser's own (F1, Tab, F5) and the
// modifiers too, as KeyOther. What a key types decides; only a key that
// types none of the five is taken by its place on the keyboard.
struct PageKey
{
    const char *key;
    const char *code;
    std::uint16_t virtualKey;
};

inline constexpr PageKey PageKeys[] = {
    {" ", "Space", KeySpace},
    {"ArrowLeft", "ArrowLeft", KeyLeft},
    {"ArrowUp", "ArrowUp", KeyUp},
    {"ArrowRight", "ArrowRight", KeyRight},
    {"ArrowDown", "ArrowDown", KeyDown},
    // Option+Space on a Mac types a no-break space.
    {"\u00A0", "Space", KeySpace},
    {"Unidentified", "Space", KeySpace},
    // A browser that names no place.
    {" ", "", KeySpace},
    {"ArrowUp", "", KeyUp},
    // The keypad's arrows with NumLock off, and its digits with it on.
    {"ArrowLeft", "Numpad4", KeyLeft},
    {"ArrowDown", "Numpad2", KeyDown},
    {"4", "Numpad4", KeyOther},
    {"2", "Numpad2", KeyOther},
    // A keyboard laid out anew, whose key in the space bar's place types an arrow.
    {"ArrowLeft", "Space", KeyLeft},
    // A key that types nothing the browser can name, where the right arrow lies.
    {"Unidentified", "ArrowRight", KeyRight},
    {"a", "KeyA", KeyOther},
    {"Escape", "Escape", KeyOther},
    {"Enter", "Enter", KeyOther},
    {"Tab", "Tab", KeyOther},
    {"F1", "F1", KeyOther},
    {"F5", "F5", KeyOther},
    {"Home", "Home", KeyOther},
    {"PageDown", "PageDown", KeyOther},
    {"Shift", "ShiftLeft", KeyOther},
    {"Alt", "AltLeft", KeyOther},
    {"Control", "ControlRight", KeyOther},
    {"Unidentified", "", KeyOther},
    {"", "", KeyOther},
};
