#pragma once

#include <cstdint>

// The main window's code for a Qt key: the arrows and space as the key
// table knows them, KeyOther for every other key.
std::uint16_t keyCode(int qtKey);
