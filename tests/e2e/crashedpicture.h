#pragma once

#include <QImage>
#include <QPoint>

#include <optional>
#include <string>
#include <vector>

// A game's picture read back from the screen at a scale of screen pixels
// per game pixel, by what the game draws: the snake's dots on its grid of
// 10, the one food, the crash text at (100, 100).

// The head's place in the game's pixels: the grid point whose dot holds
// the most maroon, cut by a wall or not.
std::optional<QPoint> headShown(const QImage &picture, double scale);

// The snake's places, from the head on along the black dots of the grid.
std::vector<QPoint> snakeShown(const QImage &picture, double scale);

// Whether the head has run into one of the walls: its dot is cut by the
// picture's edge.
bool headAtAWall(const QImage &picture, double scale);

// The pixels that are neither white nor part of the snake's dots at those
// places, the food or the crash text, as a message: what a change of
// scale must not leave behind. Empty where there are none.
std::string strayPixels(const QImage &picture, double scale, const std::vector<QPoint> &snake);
