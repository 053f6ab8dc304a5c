#include "gameonpicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Where two pictures of the same size differ, as a message; empty where
// they are the same.
std::string differences(Picture &shown, Picture &expected)
{
    if (shown.pixelWidth() != expected.pixelWidth() || shown.pixelHeight() != expected.pixelHeight())
        return "sizes differ";
    const std::uint32_t *a = shown.view().pixels, *b = expected.view().pixels;
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < shown.pixelHeight(); ++y) {
        for (int x = 0; x < shown.pixelWidth(); ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(shown.pixelWidth()) + std::size_t(x);
            if (a[at] == b[at])
                continue;
            if (count++ < 5)
                first << " (" << x << ", " << y << ")";
            if (count == 1)
                first << " shows " << std::hex << a[at] << " for " << b[at] << std::dec;
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ, first at" + first.str();
}

int colouredPixels(Picture &picture)
{
    int coloured = 0;
    for (int i = 0; i < picture.pixelWidth() * picture.pixelHeight(); ++i)
        coloured += picture.view().pixels[i] != toPixel(clWhite, Layout);
    return coloured;
}

// A change of the window: its size in the game's pixels and its scale.
struct Change
{
    int width;
    int height;
    double scale;
};

} // namespace

// A game is played at one scale, the scale changes mid-game and play goes
// on: the picture is then what the other scale would have shown had it
// been there from the start. Stretched, every dot erased after the change
// would leave a ring of its old edge behind, and so would the food.
TEST(PictureRescale, DrawsWhatTheNewScaleWouldHaveShownFromTheStart)
{
    struct Row
    {
        const char *name;
        double first;
        std::vector<Change> changes;
        bool crashFirst;
    };
    const Row rows[] = {
        {"1 to 1.25", 1.0, {{400, 400, 1.25}}, false},
        {"1.25 to 1.5", 1.25, {{400, 400, 1.5}}, false},
        {"0.875 to 0.725", 0.875, {{400, 400, 0.725}}, false},
        {"2.625 to 2.175", 2.625, {{400, 400, 2.175}}, false},
        {"1 to 2", 1.0, {{400, 400, 2.0}}, false},
        {"2 to 1.15", 2.0, {{400, 400, 1.15}}, false},
        // Cut down at 1.5 and enlarged at 2: what the smaller window cut off
        // stays cut, and the new area is white.
        {"1 to 1.5, smaller, larger, to 2", 1.0, {{400, 400, 1.5}, {300, 250, 1.5}, {420, 380, 1.5}, {420, 380, 2.0}},
         false},
        // The crash text is drawn anew by the layer at the new scale.
        {"1.5 to 1 with the crash text", 1.5, {{400, 400, 1.0}}, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const double last = row.changes.back().scale;
        Game rescaled(row.first), fromTheStart(last);
        for (Game *game : {&rescaled, &fromTheStart}) {
            game->play(300);
            if (row.crashFirst)
                game->crash();
        }
        for (const Change &change : row.changes) {
            rescaled.resize(change.width, change.height, change.scale);
            fromTheStart.resize(change.width, change.height, last);
            if (change.scale == last) {
                EXPECT_EQ(differences(rescaled.picture, fromTheStart.picture), "") << "right after the change";
            }
            for (Game *game : {&rescaled, &fromTheStart})
                game->play(15);
        }
        for (Game *game : {&rescaled, &fromTheStart})
            game->play(300);

        EXPECT_EQ(differences(rescaled.picture, fromTheStart.picture), "") << "after the steps that followed";
        EXPECT_GT(colouredPixels(rescaled.picture), 0);
        // Both played the same game, eating on the way.
        EXPECT_EQ(rescaled.game.SnakeX, fromTheStart.game.SnakeX);
        EXPECT_EQ(rescaled.game.SnakeY, fromTheStart.game.SnakeY);
        EXPECT_GT(rescaled.game.Score, 1);
    }
}

namespace {

// Draws on both what a seeded source picks: dots on the game's grid, where
// they often fall on one another, in the game's colours and white, lines,
// rectangles, texts, and changes of the window's size.
class RandomDrawing
{
public:
    explicit RandomDrawing(unsigned seed)
        : m_random(seed)
    {
    }

    void drawOn(Game &a, Game &b)
    {
        const int pick = below(100);
        if (pick < 2) {
            const int width = 150 + below(350), height = 150 + below(350);
            a.resize(width, height, a.picture.pixelRatio());
            b.resize(width, height, b.picture.pixelRatio());
            return;
        }
        const TColor colours[] = {clWhite, clWhite, clWhite, clBlack, clMaroon, clGreen};
        const int width = pick < 60 ? 11 : pick < 85 ? 30 : 1 + below(20);
        const TColor colour = colours[below(6)];
        const int x = 10 * below(52) - 10, y = 10 * below(52) - 10;
        const int x2 = x + below(120) - 60, y2 = y + below(120) - 60;
        for (Game *game : {&a, &b}) {
            WindowServices &window = game->services;
            window.setPenWidth(width);
            window.setPenColor(colour);
            if (pick < 90) {
                window.moveTo(x, y);
                window.lineTo(x, y);
            } else if (pick < 95) {
                window.moveTo(x, y);
                window.lineTo(x2, y2);
            } else if (pick < 98) {
                window.rectangle(x, y, x2, y2);
            } else {
                window.textOut(x, y, "Kriblo");
            }
        }
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    std::mt19937 m_random;
};

} // namespace

// Any drawing, not only the game's: white dots biting into coloured ones,
// dots cut by a window that was smaller, lines, rectangles and texts, over
// long enough for the picture to have forgotten what can no longer be
// seen, and several changes of scale.
TEST(PictureRescale, AnyDrawingIsWhatTheLastScaleWouldHaveShown)
{
    const double scales[] = {1.0, 1.5, 0.725, 2.175};
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomDrawing drawing(seed);
        Game rescaled(scales[0]), fromTheStart(scales[3]);
        for (const double scale : scales) {
            rescaled.resize(rescaled.picture.width(), rescaled.picture.height(), scale);
            for (int call = 0; call < 1500; ++call)
                drawing.drawOn(rescaled, fromTheStart);
        }
        EXPECT_EQ(differences(rescaled.picture, fromTheStart.picture), "");
        EXPECT_GT(colouredPixels(rescaled.picture), 0);
    }
}

namespace {

void plotDot(WindowServices &window, int x, int y, int penWidth, TColor color)
{
    window.setPenWidth(penWidth);
    window.setPenColor(color);
    window.moveTo(x, y);
    window.lineTo(x, y);
}

} // namespace

// What the picture may forget, it forgets at no scale's cost.
TEST(PictureRescale, ForgetsOnlyWhatNoScaleShows)
{
    struct Row
    {
        const char *name;
        double first, second;
        std::function<void(WindowServices &window)> draw;
    };
    const Row rows[] = {
        // However much is drawn elsewhere, a white dot that bit into a food
        // drawn before it stays, and so does the bite.
        {"a bite, and the snake running elsewhere", 1.0, 1.5,
         [](WindowServices &window) {
             plotDot(window, 100, 100, 30, clGreen);
             plotDot(window, 110, 100, 11, clWhite);
             for (int step = 0; step < 2000; ++step) {
                 const int x = 200 + 10 * (step % 19), y = 200 + 10 * (step / 19 % 19);
                 plotDot(window, x, y, 11, clWhite);
                 plotDot(window, x + 10, y, 11, clBlack);
             }
         }},
        // At half the scale the rectangle's outline reaches every pixel; at
        // twice the scale the dot's far edge shows past it.
        {"covered at a small scale only", 0.5, 2.0,
         [](WindowServices &window) {
             plotDot(window, 399, 200, 11, clBlack);
             window.setPenWidth(1);
             window.setPenColor(clWhite);
             window.rectangle(0, 0, 399, 399);
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Game rescaled(row.first), fromTheStart(row.second);
        row.draw(rescaled.services);
        row.draw(fromTheStart.services);
        rescaled.resize(400, 400, row.second);
        EXPECT_EQ(differences(rescaled.picture, fromTheStart.picture), "");
        EXPECT_GT(colouredPixels(rescaled.picture), 0);
    }
}

// The page's text drawing can fail, as any of its calls can: the picture
// at the new scale is then shown whole, as far as it was drawn, and the
// error goes on to the window's handler.
TEST(PictureRescale, AFailingTextDrawingStillShowsTheWholePicture)
{
    Picture picture(Layout);
    picture.resize(pictureSizeAt(400, 400, 2.0));
    picture.makePixels();
    picture.setTextDrawer([](const std::string &, TColor, double scale) {
        if (scale != 2.0)
            throw std::runtime_error("the page's call failed");
        return TextImage{7, 0, 0, 14, 30, std::vector<std::uint32_t>(14 * 30, toPixel(clBlack, Layout))};
    });
    picture.textOut(100, 100, "K", clBlack);
    picture.takeChanges();
    picture.setPenWidth(30);
    picture.setPenColor(clGreen);
    picture.moveTo(300, 300);
    picture.lineTo(300, 300);

    EXPECT_THROW(picture.resize(pictureSizeAt(400, 400, 1.0)), std::runtime_error);

    EXPECT_EQ(picture.takeChanges(), (std::vector<PixelRect>{{0, 0, 400, 400}}));
}
