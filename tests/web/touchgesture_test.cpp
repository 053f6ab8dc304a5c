#include "keytable.h"
#include "touchgesture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Touch
{
    enum Phase { Start, Move, End, Cancel } phase;
    double x, y, milliseconds;
};

// The keys a finger's way makes, one for each of its touches.
std::vector<std::uint16_t> keysOf(const std::vector<Touch> &way)
{
    TouchGesture gesture;
    std::vector<std::uint16_t> keys;
    for (const Touch &touch : way) {
        switch (touch.phase) {
        case Touch::Start:
            gesture.start(touch.x, touch.y, touch.milliseconds);
            keys.push_back(KeyOther);
            break;
        case Touch::Move:
            keys.push_back(gesture.move(touch.x, touch.y));
            break;
        case Touch::End:
            keys.push_back(gesture.end(touch.x, touch.y, touch.milliseconds));
            break;
        case Touch::Cancel:
            gesture.cancel();
            keys.push_back(KeyOther);
            break;
        }
    }
    return keys;
}

constexpr std::uint16_t None = KeyOther;

} // namespace

// A swipe turns the snake as soon as the finger has gone the swipe's
// distance, before it lifts, towards the swipe's main direction; a tap
// restarts; what is neither does nothing.
TEST(TouchGesture, SwipesAreArrowsAsTheyGoAndATapIsSpace)
{
    struct Row
    {
        const char *gesture;
        std::vector<Touch> way;
        std::vector<std::uint16_t> keys;
    };
    const Row rows[] = {
        {"swipe right", {{Touch::Start, 100, 100, 0}, {Touch::Move, 120, 102, 40}, {Touch::Move, 131, 104, 60},
                         {Touch::End, 140, 104, 90}},
         {None, None, KeyRight, None}},
        {"swipe left", {{Touch::Start, 100, 100, 0}, {Touch::Move, 69, 95, 50}, {Touch::End, 65, 95, 80}},
         {None, KeyLeft, None}},
        {"swipe up", {{Touch::Start, 100, 100, 0}, {Touch::Move, 90, 60, 50}, {Touch::End, 90, 50, 80}},
         {None, KeyUp, None}},
        {"swipe down", {{Touch::Start, 100, 100, 0}, {Touch::Move, 110, 140, 50}, {Touch::End, 110, 150, 80}},
         {None, KeyDown, None}},
        {"a flick lifted before any move", {{Touch::Start, 100, 100, 0}, {Touch::End, 100, 140, 30}},
         {None, KeyDown}},
        {"an L: down, then left", {{Touch::Start, 100, 100, 0}, {Touch::Move, 100, 135, 50},
                                   {Touch::Move, 80, 140, 100}, {Touch::Move, 60, 142, 150},
                                   {Touch::End, 58, 142, 200}},
         {None, KeyDown, None, KeyLeft, None}},
        {"just short of a swipe", {{Touch::Start, 100, 100, 0}, {Touch::Move, 129, 100, 50},
                                   {Touch::End, 129, 100, 400}},
         {None, None, None}},
        {"a tap", {{Touch::Start, 100, 100, 0}, {Touch::Move, 103, 104, 40}, {Touch::End, 103, 104, 120}},
         {None, None, KeySpace}},
        {"a tap at the longest", {{Touch::Start, 100, 100, 0}, {Touch::End, 106, 108, 300}}, {None, KeySpace}},
        {"a press held too long", {{Touch::Start, 100, 100, 0}, {Touch::End, 100, 100, 301}}, {None, None}},
        {"a tap that slid too far", {{Touch::Start, 100, 100, 0}, {Touch::End, 100, 111, 100}}, {None, None}},
        {"a swipe is no tap when it ends", {{Touch::Start, 100, 100, 0}, {Touch::Move, 140, 100, 50},
                                            {Touch::Move, 101, 100, 80}, {Touch::End, 101, 100, 100}},
         {None, KeyRight, KeyLeft, None}},
        {"cancelled: a second finger", {{Touch::Start, 100, 100, 0}, {Touch::Cancel, 100, 100, 20},
                                        {Touch::Move, 150, 100, 40}, {Touch::End, 100, 100, 60}},
         {None, None, None, None}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.gesture);
        EXPECT_EQ(keysOf(row.way), row.keys);
    }
}
