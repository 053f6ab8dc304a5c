#pragma once

#include "snakegame.h"

#include <cstdint>

// The keys the main window acts on, by the codes the game's own platform
// gives them. Every window layer turns its own keys into these.
constexpr std::uint16_t KeySpace = 32;
constexpr std::uint16_t KeyLeft = 37;
constexpr std::uint16_t KeyUp = 38;
constexpr std::uint16_t KeyRight = 39;
constexpr std::uint16_t KeyDown = 40;
// What a layer passes for any key outside the table.
constexpr std::uint16_t KeyOther = 0;

// The main window's key table: an arrow sets the heading of the next step,
// space starts a new game, every other key does nothing. Modifiers make no
// difference, so they never reach it.
void actOnKey(SnakeGame &game, std::uint16_t key);
