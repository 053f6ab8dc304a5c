#pragma once

#include <cstdint>
#include <string>

// The main window's code for a key as the browser names it: the arrows and
// space as the key table knows them, KeyOther for every other key. What
// the key types ("ArrowLeft", " ") decides first, as the keypad's arrows
// with NumLock off type arrows; only a key that types none of the five is
// taken by its place on the keyboard ("Space"), as Option+Space on a Mac
// types a no-break space and Alt+Space must still restart.
std::uint16_t keyCode(const std::string &key, const std::string &code);
