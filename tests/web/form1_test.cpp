#include "fakepage.h"
#include "form1.h"
#include "pagekeys.h"
#include "pixelimage.h"
#include "zoomratios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

bool columnHolds(const PixelImage &image, int x, TColor color)
{
    for (int y = 0; y < image.height; ++y) {
        if (colorAt(image, x, y) == color)
            return true;
    }
    return false;
}

bool rowHolds(const PixelImage &image, int y, TColor color)
{
    for (int x = 0; x < image.width; ++x) {
        if (colorAt(image, x, y) == color)
            return true;
    }
    return false;
}

// A fresh game with its food out of the way, steered by the arrow, then on
// until it crashes; the steps it took, at most a hundred.
int crashGoing(FakePage &page, TForm1 &form, const char *arrow)
{
    page.pressKey(" ");
    form.game().FoodX = 350;
    form.game().FoodY = 50;
    page.pressKey(arrow);
    int steps = 0;
    for (; page.ticking && steps < 100; ++steps)
        page.tick();
    return steps;
}

// Where the snake meets the right wall and the bottom wall, each in a
// fresh game: the game's width and height as it plays them.
PixelPoint wallsMet(FakePage &page, TForm1 &form)
{
    crashGoing(page, form, "ArrowRight");
    const int right = form.game().SnakeX[0];
    crashGoing(page, form, "ArrowDown");
    return {right, form.game().SnakeY[0]};
}

// A shown form on a page of its own, with the food kept out of the snake's way.
class TForm1Test : public ::testing::Test
{
protected:
    TForm1Test()
    {
        form = std::make_unique<TForm1>(page);
        form->show();
        page.drawFrame();
        form->game().FoodX = 350;
        form->game().FoodY = 50;
        page.shown.clear();
    }

    FakePage page;
    std::unique_ptr<TForm1> form;
};

} // namespace

// The first start draws while the play area is hidden, and none of that
// is seen: the first picture shown is plain white, centred in the page,
// while the title already shows the first food's score. Timer1 starts as
// the browser first draws the page, so no step comes before it is seen.
TEST(TForm1Start, ShowsAPlainWhitePlayAreaCentredInThePageBeforeTheFirstStep)
{
    FakePage page;
    TForm1 form(page);
    EXPECT_EQ(page.title, "Kriblo - Punktestand: 1");
    EXPECT_EQ(form.Timer1.Interval(), 295u);
    EXPECT_TRUE(page.shown.empty());

    form.show();

    EXPECT_EQ(page.playArea, (PixelRect{312, 184, 712, 584}));
    ASSERT_EQ(page.shown.size(), 1u);
    EXPECT_EQ(page.shown[0].area, (PixelRect{0, 0, 400, 400}));
    EXPECT_TRUE(isAllWhite(page.shownPixels()));
    EXPECT_FALSE(page.ticking);

    page.drawFrame();
    EXPECT_TRUE(page.ticking);
    EXPECT_EQ(page.period, 295u);
}

// Before the page reports the play area's size, the picture has as many
// device pixels as 400 CSS pixels come to at the page's devicePixelRatio,
// rounded, and the game's walls stand at its 400 x 400.
TEST(TForm1Start, HasADevicePixelForEachOfTheScreensFromTheFirstShow)
{
    struct Row
    {
        double devicePixelRatio;
        int pixels;
    };
    for (const Row &row : {Row{2.0, 800}, Row{1.15, 460}, Row{110 / 96.0, 458}}) {
        SCOPED_TRACE(row.devicePixelRatio);
        FakePage page;
        page.browserDevicePixelRatio = row.devicePixelRatio;
        TForm1 form(page);
        form.show();

        EXPECT_EQ(page.playArea, (PixelRect{312, 184, 712, 584}));
        EXPECT_EQ(page.shown.at(0).area, (PixelRect{0, 0, row.pixels, row.pixels}));
        page.drawFrame();
        EXPECT_EQ(wallsMet(page, form), (PixelPoint{400, 400}));
    }
}

// A page that has no timer to give: the player is told, and the game
// waits for a key; a restart asks for the timer again.
TEST(TForm1Start, ATimerRefusedAtTheFirstFrameIsShownAndTheGameGoesOn)
{
    FakePage page;
    page.givesTimers = false;
    TForm1 form(page);
    form.show();

    page.drawFrame();

    EXPECT_EQ(page.alerts, std::vector<std::string>{"No timers available"});
    EXPECT_TRUE(page.pressKey("ArrowUp"));
    EXPECT_EQ(form.game().Heading, HeadingUp);
    page.givesTimers = true;
    page.pressKey(" ");
    EXPECT_TRUE(page.ticking);
    EXPECT_EQ(page.alerts.size(), 1u);
}

TEST(TForm1End, StopsTheTimerAndListensNoMore)
{
    FakePage page;
    {
        TForm1 form(page);
        form.show();
    }
    EXPECT_FALSE(page.ticking);
    EXPECT_FALSE(page.isListening());
    EXPECT_EQ(Form1, nullptr);
}

// Every key of the table, pressed on the page: the arrows and space are
// the game's, and the browser's own reaction to them is held back; every
// other key is left to the browser and leaves the game as it is.
TEST_F(TForm1Test, KeysTheGameActsOnAreHeldBackFromTheBrowser)
{
    const std::map<std::uint16_t, std::int32_t> headings = {
        {KeyLeft, HeadingLeft}, {KeyUp, HeadingUp}, {KeyRight, HeadingRight}, {KeyDown, HeadingDown}};
    for (const PageKey &row : PageKeys) {
        SCOPED_TRACE(std::string(row.key) + " " + row.code);
        // A game on its way right, told from a new one by its score.
        form->game().Heading = HeadingRight;
        page.tick();
        form->game().Score = 9;

        EXPECT_EQ(page.pressKey(row.key, row.code), row.virtualKey != KeyOther);

        const bool restarted = row.virtualKey == KeySpace;
        EXPECT_EQ(form->game().Score, restarted ? 0 : 9);
        const auto turned = headings.find(row.virtualKey);
        EXPECT_EQ(form->game().Heading,
                  turned != headings.end() ? turned->second : restarted ? HeadingDown : HeadingRight);
    }
}

// Only what a handler changed is copied to the page: nothing for a turn,
// the whole play area for a restart's clearing rectangle.
TEST_F(TForm1Test, ShowsWhatEachHandlerChanged)
{
    page.pressKey("ArrowUp");
    EXPECT_TRUE(page.shown.empty());

    page.pressKey(" ");
    ASSERT_EQ(page.shown.size(), 1u);
    EXPECT_EQ(page.shown[0].area, (PixelRect{0, 0, 400, 400}));
}

// A tick runs a step and shows what it changed: the new head, the old one
// turned black and the tail's old place, not the body drawn over again.
TEST_F(TForm1Test, ATickStepsTheSnakeAndShowsWhatChanged)
{
    page.tick();
    page.shown.clear();
    page.tick();

    EXPECT_EQ(form->game().SnakeY[0], 120);
    EXPECT_EQ(colorAt(page.shownPixels(), 150, 120), clMaroon);
    EXPECT_EQ(colorAt(page.shownPixels(), 150, 110), clBlack);
    const auto shown = [this](int x, int y) {
        return std::any_of(page.shown.begin(), page.shown.end(), [x, y](const FakePage::Shown &part) {
            return x >= part.area.left && x < part.area.right && y >= part.area.top && y < part.area.bottom;
        });
    };
    EXPECT_TRUE(shown(150, 125));
    EXPECT_TRUE(shown(150, 110));
    EXPECT_TRUE(shown(70, 100));
    EXPECT_FALSE(shown(110, 100));
}

// Crashed, the timer is off and nothing runs; the crash text lies at
// (100, 100) in the picture. Space brings the ticks back.
TEST_F(TForm1Test, NothingTicksWhileCrashed)
{
    page.pressKey("ArrowLeft");
    page.tick();

    EXPECT_FALSE(page.ticking);
    EXPECT_EQ(colorAt(page.shownPixels(), 100, 100), BlockTextColor);
    page.pressKey(" ");
    EXPECT_TRUE(page.ticking);
}

// An error in a handler is shown to the player, and the game goes on: a
// restart that found no timer can be tried again.
TEST_F(TForm1Test, AHandlersErrorIsShownAndTheGameGoesOn)
{
    page.pressKey("ArrowLeft");
    page.tick();
    page.givesTimers = false;

    EXPECT_TRUE(page.pressKey(" "));
    EXPECT_EQ(page.alerts, std::vector<std::string>{"No timers available"});

    page.givesTimers = true;
    page.pressKey(" ");
    EXPECT_TRUE(page.ticking);
    page.tick();
    EXPECT_EQ(form->game().SnakeY[0], 110);
    EXPECT_EQ(page.alerts.size(), 1u);
}

// An error the page's JavaScript raises while a handler shows its change
// (a key, a tick, a resize) is shown as the game's own errors are, and the
// game goes on: the next handler shows its change.
TEST_F(TForm1Test, AnErrorThePageRaisesInAHandlerIsShownAndTheGameGoesOn)
{
    struct Row
    {
        const char *handler;
        std::function<void()> run;
    };
    const Row rows[] = {
        {"key", [this] { page.pressKey(" "); }},
        {"tick", [this] { page.tick(); }},
        {"resize", [this] { page.resizePlayArea({500, 400, 500, 400, 1.0}); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.handler);
        page.alerts.clear();
        page.callsFail = true;
        row.run();
        page.callsFail = false;
        EXPECT_EQ(page.alerts, std::vector<std::string>{FakePage::CallError});

        page.shown.clear();
        const int headY = form->game().SnakeY[0];
        page.tick();
        EXPECT_EQ(form->game().SnakeY[0], headY + 10);
        EXPECT_FALSE(page.shown.empty());
        EXPECT_EQ(page.alerts.size(), 1u);
    }
}

// The play area made wider by its grip: the picture stays, the new area is
// shown white, and the right wall moves out with it.
TEST_F(TForm1Test, ResizedThePictureStaysAndTheWallsFollow)
{
    EXPECT_EQ(crashGoing(page, *form, "ArrowRight"), 25);
    page.shown.clear();

    page.resizePlayArea({600, 400, 600, 400, 1.0});

    EXPECT_EQ(colorAt(page.shownPixels(), 390, 100), clBlack) << "the crashed snake is still there";
    ASSERT_EQ(page.shown.size(), 1u);
    EXPECT_EQ(page.shown[0].area, (PixelRect{0, 0, 600, 400}));
    EXPECT_EQ(page.shown[0].pictureWidth, 600);
    EXPECT_EQ(crashGoing(page, *form, "ArrowRight"), 45);
}

// At any zoom and on any screen the play area is the game's 400 x 400,
// however many device pixels the browser snaps it to, so the walls lie
// where the game's numbers put them: the head that crashes into the right
// wall and the one that crashes into the bottom wall are seen in the last
// column and the last row of device pixels. On a desktop the play area
// has 400 CSS pixels at every zoom; on a phone or a tablet it is fitted to
// the screen, scaled down or up.
TEST(TForm1AtAnyZoom, TheCrashedHeadReachesTheLastDevicePixels)
{
    struct Screen
    {
        std::string name;
        double devicePixelRatio;
        Desktop viewport;
        Pointing pointing;
    };
    std::vector<Screen> screens;
    for (const double devicePixelRatio : ZoomRatios)
        screens.push_back({"a desktop at " + std::to_string(devicePixelRatio), devicePixelRatio, {0, 0, 1024, 768},
                           Pointing::Fine});
    screens.push_back({"a phone upright", 3, {0, 0, 390, 844}, Pointing::TouchOnly});
    screens.push_back({"a small phone on its side", 2, {0, 0, 568, 320}, Pointing::TouchOnly});
    screens.push_back({"a tablet", 2, {0, 0, 768, 1024}, Pointing::TouchOnly});
    for (const Screen &screen : screens) {
        const double css = fitPlayArea(screen.viewport, ClientWidth, ClientHeight, screen.pointing).width;
        for (const int pixels : snappedSizes(int(css), screen.devicePixelRatio)) {
            SCOPED_TRACE(screen.name + ": " + std::to_string(pixels) + " device pixels");
            FakePage page;
            page.browserDevicePixelRatio = screen.devicePixelRatio;
            page.viewportArea = screen.viewport;
            page.pointingWith = screen.pointing;
            TForm1 form(page);
            form.show();
            page.drawFrame();
            page.resizePlayArea({css, css, pixels, pixels, screen.devicePixelRatio});
            ASSERT_EQ(page.shownPixels().width, pixels);
            ASSERT_EQ(page.shownPixels().height, pixels);

            crashGoing(page, form, "ArrowRight");
            EXPECT_EQ(form.game().SnakeX[0], 400);
            EXPECT_TRUE(columnHolds(page.shownPixels(), pixels - 1, clMaroon));

            crashGoing(page, form, "ArrowDown");
            EXPECT_EQ(form.game().SnakeY[0], 400);
            EXPECT_TRUE(rowHolds(page.shownPixels(), pixels - 1, clMaroon));
        }
    }
}

namespace {

// A phone upright: 390 x 844 CSS pixels, three device pixels to each, and
// no mouse.
class TForm1OnAPhone : public ::testing::Test
{
protected:
    TForm1OnAPhone()
    {
        page.browserDevicePixelRatio = 3;
        page.viewportArea = {0, 0, 390, 844};
        page.pointingWith = Pointing::TouchOnly;
        form = std::make_unique<TForm1>(page);
        form->show();
        page.drawFrame();
        page.layOutPlayArea();
    }

    FakePage page;
    std::unique_ptr<TForm1> form;
};

} // namespace

// Turned on its side and back, the play area is fitted anew each time, to
// the new shorter side, and the game's size stays.
TEST_F(TForm1OnAPhone, IsFittedAnewWhenTurned)
{
    EXPECT_EQ(page.playArea, (PixelRect{8, 235, 382, 609}));
    EXPECT_EQ(page.shownPixels().width, 1122);

    page.changeViewport({0, 0, 844, 390});
    page.layOutPlayArea();
    EXPECT_EQ(page.playArea, (PixelRect{247, 32, 597, 382}));
    EXPECT_EQ(page.shownPixels().width, 1050);
    EXPECT_EQ(page.shownPixels().height, 1050);
    EXPECT_EQ(wallsMet(page, *form), (PixelPoint{400, 400}));

    page.changeViewport({0, 0, 390, 844});
    EXPECT_EQ(page.playArea, (PixelRect{8, 235, 382, 609}));
    EXPECT_EQ(page.shownPixels().width, 1122);
}

// With a mouse, a new window size leaves the play area where it was first
// put while it is wholly in view; one that leaves it partly out of view,
// as a zoom to 200 % does, moves it back in, unscaled where it and its
// title bar fit.
TEST(TForm1OnTheDesktop, StaysWhereItWasPutAndComesBackIntoView)
{
    FakePage page;
    page.viewportArea = {0, 0, 1100, 1000};
    TForm1 form(page);
    form.show();
    page.drawFrame();
    EXPECT_EQ(page.playArea, (PixelRect{350, 300, 750, 700}));

    page.changeViewport({0, 0, 1280, 1024});
    EXPECT_EQ(page.playArea, (PixelRect{350, 300, 750, 700}));

    page.browserDevicePixelRatio = 2;
    page.changeViewport({0, 0, 550, 490});
    EXPECT_EQ(page.playArea, (PixelRect{110, 50, 510, 450}));
    EXPECT_EQ(page.placed.fitScale, 1);
    EXPECT_EQ(page.shownPixels().width, 800);
    EXPECT_EQ(wallsMet(page, form), (PixelPoint{400, 400}));

    // Room for the play area and its bar, but not for the grip below it.
    page.changeViewport({0, 0, 550, 450});
    EXPECT_EQ(page.playArea, (PixelRect{110, 24, 510, 424}));
    EXPECT_EQ(page.placed.fitScale, 1);
}

// The grip's new size on the page is the game's, at the fitted scale of a
// narrow window.
TEST(TForm1InANarrowWindow, TheGripResizesTheGameAtTheFittedScale)
{
    FakePage page;
    page.browserDevicePixelRatio = 3;
    page.viewportArea = {0, 0, 390, 844};
    TForm1 form(page);
    form.show();
    page.drawFrame();
    ASSERT_EQ(page.placed.fitScale, 0.875);

    page.resizePlayArea({175, 350, 525, 1050, 3});
    EXPECT_EQ(page.shownPixels().width, 525);
    EXPECT_EQ(page.shownPixels().height, 1050);
    EXPECT_EQ(wallsMet(page, form), (PixelPoint{200, 400}));
}
