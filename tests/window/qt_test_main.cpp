#include "tapplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Set here rather than in the test registration: the build also runs this
// binary to list its tests, without the test environment.
int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
