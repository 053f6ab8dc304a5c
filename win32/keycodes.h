#pragma once

#include <windows.h>

#include <cstdint>

// The main window's code for a virtual key: the arrows and space as the key
// table knows them, KeyOther for every other key.
std::uint16_t keyCode(WPARAM virtualKey);
