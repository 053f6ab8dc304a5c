#pragma once

#include "idletimer.h"
#include "picture.h"
#include "pictureservices.h"
#include "snakegame.h"

#include <string>

// A game played through its own operations on a picture without a window,
// for the picture's tests and benchmarks.

constexpr PixelLayout Layout = PixelLayout::Xrgb32;

// The game's window on a picture, its size the picture's, its texts blocks
// of 7 by 15 game pixels a character whose glyphs start a pixel before
// their cells, so that a text drawn at one scale differs from the same
// text drawn at another.
class BlockTextServices : public PictureServices
{
public:
    BlockTextServices(Picture &picture, StepTimer &timer)
        : PictureServices(picture, timer)
        , m_picture(picture)
    {
    }

    int Width() const override { return m_picture.width(); }
    int Height() const override { return m_picture.height(); }

protected:
    void showCaption(const std::string &) override {}
    TColor fontColor() const override { return clBlack; }
    TextImage textImage(const std::string &text, TColor color, double scale) override
    {
        const int advance = 7 * int(text.size()), reach = toScreenPixels(1, scale);
        TextImage image{advance, -reach, 0, toScreenPixels(advance, scale) + reach, toScreenPixels(15, scale), {}};
        image.pixels.assign(std::size_t(image.pixelWidth) * std::size_t(image.pixelHeight), toPixel(clWhite, Layout));
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == ' ')
                continue;
            const int left = toScreenPixels(7 * int(i) - 1, scale) + reach;
            const int right = toScreenPixels(7 * int(i) + 5, scale) + reach;
            for (int y = toScreenPixels(3, scale); y < toScreenPixels(12, scale); ++y) {
                for (int x = left; x < right; ++x)
                    image.pixels[std::size_t(y) * std::size_t(image.pixelWidth) + std::size_t(x)] = toPixel(color, Layout);
            }
        }
        return image;
    }

private:
    const Picture &m_picture;
};

// The next step along a round over the window that never meets itself:
// along the rows, right and left by turns from x = 10, down to the bottom,
// then up the column at x = 0.
inline int headingAlongTheRound(int x, int y, int width, int height)
{
    if (x <= 0)
        return y <= 0 ? HeadingRight : HeadingUp;
    if ((y / StepSize) % 2 == 0)
        return x < width - WallMargin ? HeadingRight : HeadingDown;
    if (x > StepSize)
        return HeadingLeft;
    return y >= height - WallMargin ? HeadingLeft : HeadingDown;
}

// A game played through its own operations on a picture of its own, shown
// as a window is: the first start draws before the picture has pixels, the
// first show clears it. Its food comes from a fixed seed, so two of them
// make the same calls.
class Game
{
public:
    explicit Game(double scale, int width = 400, int height = 400)
    {
        picture.resize(pictureSizeAt(width, height, scale));
        game.FirstStart();
        picture.makePixels();
        picture.clear();
    }

    // Steps along the round, after putting the food some steps ahead on it
    // so that the snake eats it and the food is erased and placed anew; a
    // crashed game is started again first, as space would, and a crash on
    // the way ends the play.
    void play(int steps)
    {
        if (!timer.Enabled())
            game.RestartGame();
        int x = game.SnakeX[0], y = game.SnakeY[0];
        for (int ahead = 0; ahead < 5; ++ahead) {
            switch (headingAlongTheRound(x, y, picture.width(), picture.height())) {
            case HeadingUp: y -= StepSize; break;
            case HeadingRight: x += StepSize; break;
            case HeadingDown: y += StepSize; break;
            case HeadingLeft: x -= StepSize; break;
            }
        }
        game.FoodX = x + 3;
        game.FoodY = y - 2;
        for (int step = 0; step < steps && timer.Enabled(); ++step) {
            game.Heading = headingAlongTheRound(game.SnakeX[0], game.SnakeY[0], picture.width(), picture.height());
            game.StepSnake();
        }
    }

    // Up into the top wall: the crash text is written.
    void crash()
    {
        while (timer.Enabled()) {
            game.Heading = HeadingUp;
            game.StepSnake();
        }
    }

    void resize(int width, int height, double scale) { picture.resize(pictureSizeAt(width, height, scale)); }

    IdleTimer idle;
    StepTimer timer{idle};
    Picture picture{Layout};
    BlockTextServices services{picture, timer};
    SnakeGame game{services, RandomSource([] { return 20260402u; })};
};

