#pragma once

#include "snakegame.h"

// Starts the snake over before it reaches the bottom wall and keeps the food
// out of reach, so a measured game never stops its timer or changes its
// interval on its own.
inline void keepPlaying(SnakeGame &game, int step)
{
    if (step % 25 == 0) {
        game.Heading = HeadingDown;
        for (int i = 0; i < SegmentCount; ++i) {
            game.SnakeX[i] = 150 - 10 * i;
            game.SnakeY[i] = 100;
        }
    }
    game.FoodX = 300;
    game.FoodY = 60;
}
