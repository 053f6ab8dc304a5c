#include "playareafit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void expectFit(const PlayAreaFit &fit, const PlayAreaFit &expected)
{
    EXPECT_DOUBLE_EQ(fit.fitScale, expected.fitScale);
    EXPECT_DOUBLE_EQ(fit.width, expected.width);
    EXPECT_DOUBLE_EQ(fit.height, expected.height);
    EXPECT_DOUBLE_EQ(fit.left, expected.left);
    EXPECT_DOUBLE_EQ(fit.top, expected.top);
}

} // namespace

// With a mouse, where the viewport holds the play area, its title bar and
// its grip, nothing changes: one CSS pixel to the game's, centred by
// truncated halves. Where it does not, the play area is scaled down until
// all three fit, as near the centre as they let it. By hand alone there is
// no grip: the play area is centred and fills the screen's shorter side
// but for the margins and the bar, on a tablet at a scale above 1.
TEST(FitPlayArea, CentresThePlayAreaBelowItsTitleBarAndScalesItWhereItMust)
{
    struct Row
    {
        const char *viewport;
        Desktop area;
        int gameWidth, gameHeight;
        Pointing pointing;
        PlayAreaFit fit;
    };
    const Row rows[] = {
        {"a desktop window", {0, 0, 1024, 768}, 400, 400, Pointing::Fine, {312, 184, 400, 400, 1}},
        {"an odd one", {0, 0, 1025, 769}, 400, 400, Pointing::Fine, {312, 184, 400, 400, 1}},
        {"room for the grip only on one side", {0, 0, 470, 470}, 400, 400, Pointing::Fine, {30, 30, 400, 400, 1}},
        {"no room for the bar at full size", {0, 0, 470, 460}, 400, 400, Pointing::Fine, {34, 24, 396, 396, 0.99}},
        {"a narrow window", {0, 0, 390, 844}, 400, 400, Pointing::Fine, {0, 247, 350, 350, 0.875}},
        {"a play area made wide by its grip", {0, 0, 390, 844}, 600, 250, Pointing::Fine,
         {0, 349, 350, 350 * 250 / 600.0, 350 / 600.0}},
        {"a viewport smaller than the grip's room", {0, 0, 30, 30}, 400, 400, Pointing::Fine, {0, 24, 40, 40, 0.1}},
        {"a small phone upright", {0, 0, 320, 568}, 400, 400, Pointing::TouchOnly, {8, 132, 304, 304, 0.76}},
        {"a phone upright", {0, 0, 390, 844}, 400, 400, Pointing::TouchOnly, {8, 235, 374, 374, 0.935}},
        {"a phone on its side", {0, 0, 844, 390}, 400, 400, Pointing::TouchOnly, {247, 32, 350, 350, 0.875}},
        {"a tablet upright", {0, 0, 768, 1024}, 400, 400, Pointing::TouchOnly, {8, 136, 752, 752, 1.88}},
        {"a tablet on its side", {0, 0, 1024, 768}, 400, 400, Pointing::TouchOnly, {148, 32, 728, 728, 1.82}},
        {"a small split screen", {0, 0, 200, 200}, 400, 400, Pointing::TouchOnly, {20, 32, 160, 160, 0.4}},
        {"a screen smaller than the margins", {0, 0, 40, 40}, 400, 400, Pointing::TouchOnly, {8, 32, 40, 40, 0.1}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.viewport);
        expectFit(fitPlayArea(row.area, row.gameWidth, row.gameHeight, row.pointing), row.fit);
    }
}

// Across every viewport from a small phone's to a desktop's, the play area,
// its title bar and, with a mouse, its grip lie wholly inside it; by hand,
// with the margin all round. A scale that fills the width gives it back
// but for the last bit of a double, which no layout sees.
TEST(FitPlayArea, LeavesThePlayAreaItsBarAndItsGripInsideTheViewport)
{
    for (const Pointing pointing : {Pointing::Fine, Pointing::TouchOnly}) {
        const double before = pointing == Pointing::Fine ? 0 : TouchMargin;
        const double after = pointing == Pointing::Fine ? GripRoom : TouchMargin;
        for (int width = 280; width <= 1400; width += 7) {
            for (int height = 280; height <= 1000; height += 11) {
                SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height)
                             + (pointing == Pointing::Fine ? " with a mouse" : " by hand"));
                const PlayAreaFit fit = fitPlayArea({0, 0, width, height}, 400, 400, pointing);
                ASSERT_GE(fit.left, before);
                ASSERT_GE(fit.top - TitleBarHeight, before);
                ASSERT_LE(fit.left + fit.width + after, width + 1e-9);
                ASSERT_LE(fit.top + fit.height + after, height + 1e-9);
            }
        }
    }
}

// A new viewport: with a mouse, the play area stays where it was while it
// is wholly in view, moves back into view when it is not, its grip partly
// cut off where only the grip lacks room, and is scaled only where it and
// its bar cannot fit at all or it was scaled before; by hand, it is fitted
// anew.
TEST(KeepInView, MovesThePlayAreaBackIntoViewAndScalesItOnlyWhereItCannotFit)
{
    struct Row
    {
        const char *change;
        PlayAreaFit placed;
        Desktop area;
        int gameWidth, gameHeight;
        Pointing pointing;
        PlayAreaFit fit;
    };
    const Row rows[] = {
        {"a larger window", {312, 184, 400, 400, 1}, {0, 0, 1280, 1024}, 400, 400, Pointing::Fine,
         {312, 184, 400, 400, 1}},
        {"a smaller one that still holds it", {312, 184, 400, 400, 1}, {0, 0, 900, 700}, 400, 400, Pointing::Fine,
         {312, 184, 400, 400, 1}},
        {"a narrower window", {312, 184, 400, 400, 1}, {0, 0, 600, 768}, 400, 400, Pointing::Fine,
         {160, 184, 400, 400, 1}},
        {"zoomed to 200 % where it fits", {350, 300, 400, 400, 1}, {0, 0, 550, 490}, 400, 400, Pointing::Fine,
         {110, 50, 400, 400, 1}},
        {"zoomed to 200 % where only the grip lacks room", {439, 268, 400, 400, 1}, {0, 0, 632, 460}, 400, 400,
         Pointing::Fine, {192, 24, 400, 400, 1}},
        {"exactly room for it and its bar", {439, 268, 400, 400, 1}, {0, 0, 400, 424}, 400, 400, Pointing::Fine,
         {0, 24, 400, 400, 1}},
        {"a pixel short", {439, 268, 400, 400, 1}, {0, 0, 632, 423}, 400, 400, Pointing::Fine,
         {136, 24, 359, 359, 359 / 400.0}},
        {"scaled before, now roomy", {0, 247, 350, 350, 0.875}, {0, 0, 1024, 768}, 400, 400, Pointing::Fine,
         {312, 184, 400, 400, 1}},
        {"widened by its grip", {312, 184, 400, 400, 1}, {0, 0, 1024, 768}, 600, 400, Pointing::Fine,
         {312, 184, 600, 400, 1}},
        {"a phone turned", {8, 235, 374, 374, 0.935}, {0, 0, 844, 390}, 400, 400, Pointing::TouchOnly,
         {247, 32, 350, 350, 0.875}},
        {"a tablet's split screen widened", {20, 32, 160, 160, 0.4}, {0, 0, 512, 768}, 400, 400,
         Pointing::TouchOnly, {8, 136, 496, 496, 1.24}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.change);
        expectFit(keepInView(row.placed, row.area, row.gameWidth, row.gameHeight, row.pointing), row.fit);
    }
}
