/*
 * Checks keyCode against every row of PageKeys, so a new row adds a case.
 */
#include "keycodes.h"
#include "pagekeys.h"

#include <gtest/gtest.h>

#include <string>

TEST(KeyCode, TurnsTheArrowsAndSpaceIntoTheKeyTablesCodes)
{
    for (const PageKey &row : PageKeys) {
        // Several rows share a key, so the trace names the place too.
        SCOPED_TRACE(std::string(row.key) + " " + row.code);
        EXPECT_EQ(keyCode(row.key, row.code), row.virtualKey);
    }
}
