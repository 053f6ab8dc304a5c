#include "keycodes.h"
#include "keytable.h"

#include <gtest/gtest.h>

// The five virtual keys the game acts on become the key table's codes;
// every other key, the keypad's arrows and the modifiers too, KeyOther.
TEST(KeyCode, TurnsTheArrowsAndSpaceIntoTheKeyTablesCodes)
{
    struct Row
    {
        WPARAM virtualKey;
        std::uint16_t code;
    };
    const Row rows[] = {
        {VK_SPACE, KeySpace},  {VK_LEFT, KeyLeft},      {VK_UP, KeyUp},        {VK_RIGHT, KeyRight},
        {VK_DOWN, KeyDown},    {'A', KeyOther},         {VK_ESCAPE, KeyOther}, {VK_RETURN, KeyOther},
        {VK_TAB, KeyOther},    {VK_F1, KeyOther},       {VK_F10, KeyOther},    {VK_NUMPAD8, KeyOther},
        {VK_NUMPAD4, KeyOther}, {VK_HOME, KeyOther},    {VK_PRIOR, KeyOther},  {VK_SHIFT, KeyOther},
        {VK_MENU, KeyOther},   {VK_CONTROL, KeyOther},  {VK_LWIN, KeyOther},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.virtualKey);
        EXPECT_EQ(keyCode(row.virtualKey), row.code);
    }
}
