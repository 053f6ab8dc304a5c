#include "firstshow.h"

#include <gtest/gtest.h>

#include <string>

// The picture the first start drew is cleared before the window is placed
// and seen, once; showing the window again, as after minimising, clears
// nothing that was drawn since.
TEST(FirstShow, ClearsThenPlacesOnceOnly)
{
    FirstShow firstShow;
    std::string steps;
    const auto clear = [&steps] { steps += "clear "; };
    const auto place = [&steps] { steps += "place "; };

    EXPECT_FALSE(firstShow.happened());
    firstShow(clear, place);
    EXPECT_EQ(steps, "clear place ");
    EXPECT_TRUE(firstShow.happened());

    firstShow(clear, place);
    firstShow(clear, place);
    EXPECT_EQ(steps, "clear place ");
}
