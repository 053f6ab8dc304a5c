#include "gameonpicture.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace {

// Every byte the heap has handed out and not had back, mapped blocks too.
std::size_t heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace

// What the picture keeps to draw itself again at a new scale is bounded by
// the game, not by how long it is played nor by how much of the window the
// snake has crossed: after twenty minutes at the fastest speed, round and
// round the whole window, the heap holds little more than before the first
// step.
TEST(PictureKeptCalls, HoldLittleMoreAfterALongGameThanBeforeIt)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps books of its own";
#else
    Game game(1.0);
    const std::size_t before = heapInUse();

    game.play(30000);

    const std::size_t after = heapInUse();
    EXPECT_LE(after, before + 8 * 1024) << after - before << " bytes more";
    EXPECT_TRUE(game.timer.Enabled()) << "the snake crashed on its round";
    EXPECT_GT(game.game.Score, 10) << "the snake ate on its way";
#endif
}
