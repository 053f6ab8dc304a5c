/*
 * Turns a key code into one change to the game, a restart or a new heading, and leaves the game
 * untouched for other codes.
 */
#include "keytable.h"

void actOnKey(SnakeGame &game, std::uint16_t key)
{
    switch (key) {
    case KeySpace:
        game.RestartGame();
        break;
    case KeyLeft:
        game.Heading = HeadingLeft;
        break;
    case KeyUp:
        game.Heading = HeadingUp;
        break;
    case KeyRight:
        game.Heading = HeadingRight;
        break;
    case KeyDown:
        game.Heading = HeadingDown;
        break;
    default:
        break;
    }
}
