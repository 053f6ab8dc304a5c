#pragma once

#include <string>

// A program started for its start-up, known by its window's title.
struct StartedProgram
{
    std::string binary;
    std::string title;
};

// The game's start-up and memory beside another program's, started in turn
// under one X server; prints the table's rows.
void measureStartup(const StartedProgram &kriblo, const StartedProgram &reference, int runs);

// Memory of the game and of another program, each resized to fill a
// 3840 x 2160 screen, started in turn; prints the table's rows.
void measureFullScreenMemory(const StartedProgram &kriblo, const StartedProgram &reference, int runs);
