#pragma once

#include <string>

// The game's start-up and memory beside a bare Qt window's, started in turn
// under one X server; prints the table's rows.
void measureStartup(const std::string &kribloBinary, const std::string &bareBinary, int runs);
