/*
 * Maps the virtual keys the game tells apart onto the key table's codes; letters, digits and the
 * rest share KeyOther.
 */
#include "keycodes.h"

#include "keytable.h"

std::uint16_t keyCode(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_SPACE:
        return KeySpace;
    case VK_LEFT:
        return KeyLeft;
    case VK_UP:
        return KeyUp;
    case VK_RIGHT:
        return KeyRight;
    case VK_DOWN:
        return KeyDown;
    default:
        return KeyOther;
    }
}
