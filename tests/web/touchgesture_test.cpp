#include "keytable.h"
#include "touchgesture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Phase = TouchEvent::Phase;

// One finger's event, the only finger on the page.
TouchEvent one(Phase phase, double x, double y, double milliseconds)
{
    return {phase, {{0, x, y, true}}, milliseconds};
}

// The keys the fingers' way makes, one for each of its events.
std::vector<std::uint16_t> keysOf(const std::vector<TouchEvent> &way)
{
    TouchGesture gesture;
    std::vector<std::uint16_t> keys;
    for (const TouchEvent &event : way)
        keys.push_back(gesture.follow(event));
    return keys;
}

constexpr std::uint16_t None = KeyOther;

} // namespace

// A swipe turns the snake as soon as the finger has gone the swipe's
// distance, before it lifts, towards the swipe's main direction; a tap is
// space; what is neither does nothing.
TEST(TouchGesture, SwipesAreArrowsAsTheyGoAndATapIsSpace)
{
    struct Row
    {
        const char *gesture;
        std::vector<TouchEvent> way;
        std::vector<std::uint16_t> keys;
    };
    const Row rows[] = {
        {"swipe right", {one(Phase::Start, 100, 100, 0), one(Phase::Move, 120, 102, 40),
                         one(Phase::Move, 131, 104, 60), one(Phase::End, 140, 104, 90)},
         {None, None, KeyRight, None}},
        {"swipe left", {one(Phase::Start, 100, 100, 0), one(Phase::Move, 69, 95, 50), one(Phase::End, 65, 95, 80)},
         {None, KeyLeft, None}},
        {"swipe up", {one(Phase::Start, 100, 100, 0), one(Phase::Move, 90, 60, 50), one(Phase::End, 90, 50, 80)},
         {None, KeyUp, None}},
        {"swipe down", {one(Phase::Start, 100, 100, 0), one(Phase::Move, 110, 140, 50),
                        one(Phase::End, 110, 150, 80)},
         {None, KeyDown, None}},
        // Touch coordinates are whole CSS pixels: a move of exactly the
        // swipe's distance is common, and turns.
        {"exactly the swipe's distance", {one(Phase::Start, 100, 100, 0), one(Phase::Move, 130, 100, 50),
                                          one(Phase::End, 130, 100, 80)},
         {None, KeyRight, None}},
        {"a flick lifted before any move", {one(Phase::Start, 100, 100, 0), one(Phase::End, 100, 140, 30)},
         {None, KeyDown}},
        {"an L: down, then left", {one(Phase::Start, 100, 100, 0), one(Phase::Move, 100, 135, 50),
                                   one(Phase::Move, 80, 140, 100), one(Phase::Move, 60, 142, 150),
                                   one(Phase::End, 58, 142, 200)},
         {None, KeyDown, None, KeyLeft, None}},
        {"just short of a swipe", {one(Phase::Start, 100, 100, 0), one(Phase::Move, 129, 100, 50),
                                   one(Phase::End, 129, 100, 400)},
         {None, None, None}},
        {"a tap", {one(Phase::Start, 100, 100, 0), one(Phase::Move, 103, 104, 40), one(Phase::End, 103, 104, 120)},
         {None, None, KeySpace}},
        {"a tap at the longest", {one(Phase::Start, 100, 100, 0), one(Phase::End, 106, 108, 300)}, {None, KeySpace}},
        {"a press held too long", {one(Phase::Start, 100, 100, 0), one(Phase::End, 100, 100, 301)}, {None, None}},
        {"a tap that slid too far", {one(Phase::Start, 100, 100, 0), one(Phase::End, 100, 111, 100)}, {None, None}},
        {"a swipe is no tap when it ends", {one(Phase::Start, 100, 100, 0), one(Phase::Move, 140, 100, 50),
                                            one(Phase::Move, 101, 100, 80), one(Phase::End, 101, 100, 100)},
         {None, KeyRight, KeyLeft, None}},
        {"taken back by the browser", {one(Phase::Start, 100, 100, 0), one(Phase::Cancel, 100, 100, 20),
                                       one(Phase::Move, 150, 100, 40), one(Phase::End, 150, 100, 60)},
         {None, None, None, None}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.gesture);
        EXPECT_EQ(keysOf(row.way), row.keys);
    }
}

// A second finger, as for a pinch, ends the gesture as none: neither
// finger's way turns the snake, nor does lifting them tap. Only a finger
// put down alone afterwards makes a gesture again. Browsers list every
// finger down with each event, and mark the ones it is about.
TEST(TouchGesture, ASecondFingerEndsTheGestureAsNone)
{
    struct Row
    {
        const char *gesture;
        std::vector<TouchEvent> way;
        std::vector<std::uint16_t> keys;
    };
    const Row rows[] = {
        {"a pinch spreading out",
         {one(Phase::Start, 150, 150, 0),
          {Phase::Start, {{0, 150, 150, false}, {1, 170, 170, true}}, 10},
          {Phase::Move, {{0, 110, 150, true}, {1, 210, 170, true}}, 40},
          {Phase::Move, {{0, 70, 150, true}, {1, 250, 170, true}}, 70},
          {Phase::End, {{0, 70, 150, true}, {1, 250, 170, false}}, 90},
          {Phase::End, {{1, 250, 170, true}}, 100}},
         {None, None, None, None, None, None}},
        {"two fingers down at once, each listed in both events",
         {{Phase::Start, {{0, 150, 150, true}, {1, 170, 170, false}}, 0},
          {Phase::Start, {{0, 150, 150, false}, {1, 170, 170, true}}, 0},
          {Phase::Move, {{0, 100, 150, true}, {1, 220, 170, true}}, 40},
          {Phase::End, {{0, 100, 150, true}, {1, 220, 170, true}}, 60}},
         {None, None, None, None}},
        {"a quick tap of two fingers", {one(Phase::Start, 150, 150, 0),
                                        {Phase::Start, {{0, 150, 150, false}, {1, 160, 150, true}}, 20},
                                        {Phase::End, {{0, 150, 150, true}, {1, 160, 150, true}}, 80}},
         {None, None, None}},
        {"a finger alone after the pinch", {one(Phase::Start, 150, 150, 0),
                                            {Phase::Start, {{0, 150, 150, false}, {1, 170, 170, true}}, 10},
                                            {Phase::End, {{0, 150, 150, true}, {1, 170, 170, true}}, 50},
                                            {Phase::Start, {{2, 150, 150, true}}, 500},
                                            {Phase::Move, {{2, 150, 190, true}}, 540}},
         {None, None, None, None, KeyDown}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.gesture);
        EXPECT_EQ(keysOf(row.way), row.keys);
    }
}
