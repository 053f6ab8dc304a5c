#include "playareafit.h"

#include <gtest/gtest.h>

#include <string>

// Where the viewport holds the play area and its grip, nothing changes: one
// CSS pixel to the game's, centred by truncated halves. Where it does not,
// as on a phone held either way, the play area is scaled down until it and
// the grip fit, as near the centre as the grip lets it.
TEST(FitPlayArea, ScalesThePlayAreaDownOnlyWhereItAndItsGripDoNotFit)
{
    struct Row
    {
        const char *viewport;
        Desktop area;
        int gameWidth, gameHeight;
        PlayAreaFit fit;
    };
    const Row rows[] = {
        {"a desktop window", {0, 0, 1024, 768}, 400, 400, {312, 184, 400, 400, 1}},
        {"an odd one", {0, 0, 1025, 769}, 400, 400, {312, 184, 400, 400, 1}},
        {"room for the grip only on one side", {0, 0, 470, 470}, 400, 400, {30, 30, 400, 400, 1}},
        {"a phone upright", {0, 0, 390, 844}, 400, 400, {0, 247, 350, 350, 0.875}},
        {"a phone on its side", {0, 0, 844, 390}, 400, 400, {247, 0, 350, 350, 0.875}},
        {"a play area made wide by its grip", {0, 0, 390, 844}, 600, 250, {0, 349, 350, 350 * 250 / 600.0, 350 / 600.0}},
        {"a viewport smaller than the grip's room", {0, 0, 30, 30}, 400, 400, {0, 0, 40, 40, 0.1}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.viewport);
        const PlayAreaFit fit = fitPlayArea(row.area, row.gameWidth, row.gameHeight);
        EXPECT_DOUBLE_EQ(fit.scale, row.fit.scale);
        EXPECT_DOUBLE_EQ(fit.width, row.fit.width);
        EXPECT_DOUBLE_EQ(fit.height, row.fit.height);
        EXPECT_DOUBLE_EQ(fit.left, row.fit.left);
        EXPECT_DOUBLE_EQ(fit.top, row.fit.top);
    }
}

// Across every viewport from a small phone's to a desktop's, the play area
// and its grip lie wholly inside it.
TEST(FitPlayArea, LeavesThePlayAreaAndItsGripInsideTheViewport)
{
    for (int width = 280; width <= 1400; width += 7) {
        for (int height = 280; height <= 1000; height += 11) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            const PlayAreaFit fit = fitPlayArea({0, 0, width, height}, 400, 400);
            ASSERT_GE(fit.left, 0);
            ASSERT_GE(fit.top, 0);
            ASSERT_LE(fit.left + fit.width + GripRoom, width);
            ASSERT_LE(fit.top + fit.height + GripRoom, height);
        }
    }
}
