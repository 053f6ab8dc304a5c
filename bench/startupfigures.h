#pragma once

#include <string>

// The game's start-up and memory beside a bare Qt window's, started in turn
// under one X server; prints the table's rows.
void measureStartup(const std::string &kribloBinary, const std::string &bareBinary, int runs);

// Memory of the game and of a bare Qt window, each resized to fill a
// 3840 x 2160 screen, started in turn; prints the table's rows.
void measureFullScreenMemory(const std::string &kribloBinary, const std::string &bareBinary, int runs);
