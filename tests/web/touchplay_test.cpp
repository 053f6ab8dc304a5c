#include "fakepage.h"
#include "form1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What a player does: a finger's way ("swipe" with its legs, each 40 CSS
// pixels: "ru" is right, then up, with the finger still down), a tap, a
// key by its name, or a tick of the game's timer.
struct Act
{
    enum Kind { Swipe, Tap, Key, Tick } kind;
    std::string what{};
};

const Act Tap{Act::Tap};
const Act Tick{Act::Tick};
Act swipe(const std::string &legs)
{
    return {Act::Swipe, legs};
}
Act key(const std::string &name)
{
    return {Act::Key, name};
}

// A phone upright, with its game freshly started and the food out of the
// snake's way; touched below the play area, where a thumb rests.
class TForm1ByTouch : public ::testing::Test
{
protected:
    TForm1ByTouch()
    {
        page.browserDevicePixelRatio = 3;
        page.viewportArea = {0, 0, 390, 844};
        page.pointingWith = Pointing::TouchOnly;
        form = std::make_unique<TForm1>(page);
        form->show();
        page.drawFrame();
        form->game().FoodX = 350;
        form->game().FoodY = 350;
    }

    void play(const std::vector<Act> &acts)
    {
        for (const Act &act : acts) {
            switch (act.kind) {
            case Act::Swipe:
                fingerWay(act.what);
                break;
            case Act::Tap:
                page.touch(TouchEvent::Phase::Start, 200, 750, m_time);
                page.touch(TouchEvent::Phase::End, 202, 751, m_time += 80);
                break;
            case Act::Key:
                page.pressKey(act.what);
                break;
            case Act::Tick:
                page.tick();
                break;
            }
            m_time += 1000;
        }
    }

    std::pair<int, int> head() const { return {form->game().SnakeX[0], form->game().SnakeY[0]}; }

    FakePage page;
    std::unique_ptr<TForm1> form;

private:
    // All legs within a few milliseconds, as a quick thumb draws them.
    void fingerWay(const std::string &legs)
    {
        double x = 200, y = 750;
        page.touch(TouchEvent::Phase::Start, x, y, m_time);
        for (const char leg : legs) {
            x += leg == 'r' ? 40 : leg == 'l' ? -40 : 0;
            y += leg == 'd' ? 40 : leg == 'u' ? -40 : 0;
            page.touch(TouchEvent::Phase::Move, x, y, m_time += 4);
        }
        page.touch(TouchEvent::Phase::End, x, y, m_time += 4);
    }

    double m_time = 0;
};

} // namespace

// The game starts with its head at (150, 100), heading down; each step
// moves it 10. A finger's turns take one step each, a tap restarts only a
// crashed game, and the keys stay as they are.
TEST_F(TForm1ByTouch, TurnsOnePerStepAndRestartsOnlyACrashedGame)
{
    struct Row
    {
        const char *play;
        std::vector<Act> acts;
        std::pair<int, int> head;
        bool running;
        std::int32_t heading;
    };
    const Row rows[] = {
        {"a swipe turns at once", {swipe("r"), Tick}, {160, 100}, true, HeadingRight},
        {"a tap while running does nothing", {Tick, Tick, Tap, Tick}, {150, 130}, true, HeadingDown},
        {"a tap after a crash restarts", {swipe("l"), Tick, Tap}, {150, 100}, true, HeadingDown},
        {"a tap's new game steps down", {swipe("l"), Tick, Tap, Tick}, {150, 110}, true, HeadingDown},
        {"an L within one step turns twice", {swipe("ru"), Tick, Tick}, {160, 90}, true, HeadingUp},
        {"two swipes within one step turn twice", {swipe("r"), swipe("u"), Tick, Tick}, {160, 90}, true, HeadingUp},
        {"a third turn replaces the waiting one", {swipe("rdu"), Tick, Tick}, {160, 90}, true, HeadingUp},
        {"a turn per step, each at once", {swipe("r"), Tick, swipe("u"), Tick}, {160, 90}, true, HeadingUp},
        {"a finger going on the same way holds up no later turn", {swipe("rr"), Tick, swipe("dl"), Tick, Tick},
         {150, 110}, true, HeadingLeft},
        {"no waiting turn is acted on after a crash", {swipe("lu"), Tick, Tick}, {140, 100}, false, HeadingLeft},
        {"a key drops the waiting turn", {swipe("ru"), key("ArrowDown"), Tick, Tick}, {150, 120}, true, HeadingDown},
        {"space drops it", {swipe("ru"), key(" "), Tick, Tick}, {150, 120}, true, HeadingDown},
        {"after a restart, a swipe turns at once", {swipe("r"), key(" "), swipe("r"), Tick}, {160, 100}, true, HeadingRight},
        {"keys are not held back: the last before a step counts", {key("ArrowRight"), key("ArrowUp"), Tick},
         {150, 90}, true, HeadingUp},
        {"space restarts a running game", {Tick, Tick, key(" ")}, {150, 100}, true, HeadingDown},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.play);
        play({key(" ")});
        form->game().FoodX = 350;
        form->game().FoodY = 350;
        play(row.acts);
        EXPECT_EQ(head(), row.head);
        EXPECT_EQ(form->Timer1.Enabled(), row.running);
        EXPECT_EQ(form->game().Heading, row.heading);
    }
}
