#include "keycodes.h"
#include "keytable.h"

#include <Qt>

#include <gtest/gtest.h>

// Qt's five keys the game acts on become the key table's codes; every other
// key, the keypad's digits and the modifiers too, becomes KeyOther.
TEST(KeyCode, TurnsTheArrowsAndSpaceIntoTheKeyTablesCodes)
{
    struct Row
    {
        int qtKey;
        std::uint16_t code;
    };
    const Row rows[] = {
        {Qt::Key_Space, KeySpace},   {Qt::Key_Left, KeyLeft},     {Qt::Key_Up, KeyUp},
        {Qt::Key_Right, KeyRight},   {Qt::Key_Down, KeyDown},     {Qt::Key_A, KeyOther},
        {Qt::Key_Escape, KeyOther},  {Qt::Key_Return, KeyOther},  {Qt::Key_Tab, KeyOther},
        {Qt::Key_F1, KeyOther},      {Qt::Key_8, KeyOther},       {Qt::Key_4, KeyOther},
        {Qt::Key_Home, KeyOther},    {Qt::Key_Shift, KeyOther},   {Qt::Key_Alt, KeyOther},
        {Qt::Key_Control, KeyOther}, {Qt::Key_Meta, KeyOther},    {Qt::Key_unknown, KeyOther},
        // Qt's own codes of these are the key table's codes of others.
        {Qt::Key_ParenLeft, KeyOther}, {Qt::Key_Percent, KeyOther}, {Qt::Key_Ampersand, KeyOther},
        {Qt::Key_Apostrophe, KeyOther},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.qtKey);
        EXPECT_EQ(keyCode(row.qtKey), row.code);
    }
}
