#include "keycodes.h"

#include "keytable.h"

std::uint16_t keyCode(const std::string &key)
{
    if (key == " ")
        return KeySpace;
    if (key == "ArrowLeft")
        return KeyLeft;
    if (key == "ArrowUp")
        return KeyUp;
    if (key == "ArrowRight")
        return KeyRight;
    if (key == "ArrowDown")
        return KeyDown;
    return KeyOther;
}
