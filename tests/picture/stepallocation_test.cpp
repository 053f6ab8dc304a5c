#include "picture.h"
#include "pictureservices.h"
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

namespace {

class PlainServices : public PictureServices
{
public:
    using PictureServices::PictureServices;
    int Width() const override { return 400; }
    int Height() const override { return 400; }

protected:
    void showCaption(const std::string &) override {}
    TColor fontColor() const override { return clBlack; }
    TextImage textImage(const std::string &, TColor, double) override { return {}; }
};

class IdleTimer : public SystemTimer
{
    bool start(std::uint32_t) override { return true; }
    void stop() override {}
};

} // namespace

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
        picture.pixels();
        IdleTimer idle;
        StepTimer timer(idle);
        PlainServices services(picture, timer);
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
