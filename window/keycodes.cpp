/*
 * Translates Qt key numbers, of which the arrows' do not fit in 16 bits, through a switch without
 * state.
 */
#include "keycodes.h"

#include "keytable.h"

#include <Qt>

std::uint16_t keyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Space:
        return KeySpace;
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    default:
        return KeyOther;
    }
}
