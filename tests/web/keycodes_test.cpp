#include "keycodes.h"
#include "keytable.h"

#include <gtest/gtest.h>

// The five keys the game acts on become the key table's codes; every other
// key, the browser's own (F1, Tab, F5) and the modifiers too, KeyOther.
TEST(KeyCode, TurnsTheArrowsAndSpaceIntoTheKeyTablesCodes)
{
    struct Row
    {
        const char *key;
        std::uint16_t code;
    };
    const Row rows[] = {
        {" ", KeySpace},      {"ArrowLeft", KeyLeft}, {"ArrowUp", KeyUp},     {"ArrowRight", KeyRight},
        {"ArrowDown", KeyDown}, {"a", KeyOther},      {"Escape", KeyOther},   {"Enter", KeyOther},
        {"Tab", KeyOther},    {"F1", KeyOther},       {"F5", KeyOther},       {"Home", KeyOther},
        {"PageDown", KeyOther}, {"Shift", KeyOther},  {"Alt", KeyOther},      {"Control", KeyOther},
        {"Unidentified", KeyOther}, {"", KeyOther},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(keyCode(row.key), row.code);
    }
}
