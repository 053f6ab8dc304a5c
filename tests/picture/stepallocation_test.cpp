#include "idletimer.h"
#include "picture.h"
#include "plainpictureservices.h"
#include "snakegame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

// Counts the allocations made while a test asks for it.
bool counting = false;
long allocations = 0;

} // namespace

void *operator new(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

// A step's dots are painted by rows worked out once for each pen width and
// scale, and its change is found in room kept from the steps before: once
// the same steps have run, running them again allocates nothing, at a
// whole scale or a fractional one.
TEST(PictureStep, AllocatesNothingOnceItsPenWidthsAreKnown)
{
    for (const double scale : {1.0, 1.15, 2.0}) {
        SCOPED_TRACE(scale);
        Picture picture(PixelLayout::Xrgb32);
        picture.resize(pictureSizeAt(400, 400, scale));
        picture.makePixels();
        IdleTimer idle;
        StepTimer timer(idle);
        PlainPictureServices services(picture, timer, PixelLayout::Xrgb32);
        SnakeGame game(services);
        game.FirstStart();

        for (const bool count : {false, true}) {
            game.RestartGame();
            game.FoodX = 350;
            game.FoodY = 50;
            picture.takeChanges();
            counting = count;
            for (int step = 0; step < 20; ++step) {
                game.StepSnake();
                picture.takeChanges();
            }
            counting = false;
        }
        EXPECT_EQ(allocations, 0);
        EXPECT_EQ(game.SnakeY[0], 300) << "the snake ran down without eating or crashing";
        allocations = 0;
    }
}
