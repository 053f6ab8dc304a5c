/*
 * Plays events one at a time into a real game on a recording window, then compares the calls made
 * and the state left behind with a small model: the foods placed since the restart and whether the
 * snake has crashed. Each event is dispatched first; checking its calls brings the model up to
 * date, and the score and timer checks then rely on it. The first broken rule is kept and ends the
 * run. A separate seeded stream makes up the events.
 */
#include "rulesoak.h"

#include <cstdlib>

namespace {

bool isOnGrid(std::int32_t value)
{
    // A head past the left or top wall is negative; the remainder of a negative multiple is 0 too,
    // so it still counts as on the grid.
    return value % StepSize == 0;
}

} // namespace

// The lambda's own copy of the seed counts up, so successive requests get replaySeed, replaySeed +
// 1 and so on, and a run can be repeated.
RulesSoak::RulesSoak(std::uint32_t replaySeed)
    : m_game(m_window, RandomSource([replaySeed]() mutable { return replaySeed++; }))
{
    m_game.FirstStart();
    // The first start has already placed a food, so the model begins at 1; its recorded calls are
    // dropped, or the first event would count them again.
    m_newFoodRuns = 1;
    m_foods = 1;
    m_window.forget();
}

bool RulesSoak::apply(const GameEvent &event)
{
    if (!m_failure.empty())
        return false;
    const bool wasCrashed = m_crashed;
    const std::uint32_t intervalBefore = m_window.interval;
    dispatch(event);
    ++m_events;
    // Must come before the score and timer checks, as it updates m_newFoodRuns and m_crashed.
    checkCalls(event, wasCrashed, intervalBefore);
    checkSnakeShape();
    expect(m_game.Score == m_newFoodRuns, "Score counts the foods placed since the restart");
    expect(m_window.enabled == !m_crashed, "the timer runs exactly while not crashed");
    m_window.forget();
    return m_failure.empty();
}

// What the window does with each event; ticks come only while the timer runs.
void RulesSoak::dispatch(const GameEvent &event)
{
    switch (event.kind) {
    case GameEvent::Kind::Tick:
        if (m_window.enabled && m_window.interval > 0)
            m_game.StepSnake();
        break;
    case GameEvent::Kind::Up:
        m_game.Heading = HeadingUp;
        break;
    case GameEvent::Kind::Right:
        m_game.Heading = HeadingRight;
        break;
    case GameEvent::Kind::Down:
        m_game.Heading = HeadingDown;
        break;
    case GameEvent::Kind::Left:
        m_game.Heading = HeadingLeft;
        break;
    case GameEvent::Kind::Space:
        m_game.RestartGame();
        break;
    case GameEvent::Kind::OtherKey:
        break;
    case GameEvent::Kind::Resize:
        m_window.width = event.width;
        m_window.height = event.height;
        break;
    }
}

void RulesSoak::checkCalls(const GameEvent &event, bool wasCrashed, std::uint32_t intervalBefore)
{
    const bool restart = event.kind == GameEvent::Kind::Space;
    if (wasCrashed && !restart)
        expect(m_window.calls.empty(), "nothing is drawn between a crash and the restart");
    if (event.kind != GameEvent::Kind::Tick && !restart)
        expect(m_window.calls.empty(), "only ticks and space reach the window");

    bool placedFood = false;
    bool crashedNow = false;
    std::uint32_t interval = intervalBefore;
    // Calls are followed in order because one food may write the interval twice: from 40 it may
    // fall to 35 and then come back to 40, and only the last value must be at least 40.
    for (const Call &call : m_window.calls) {
        if (call.kind == CallKind::Caption) {
            placedFood = true;
            ++m_newFoodRuns;
            ++m_foods;
            expect(call.text == CaptionPrefix + std::to_string(m_newFoodRuns),
                   "the caption shows the new score");
        } else if (call.kind == CallKind::Interval) {
            const auto written = std::uint32_t(call.value);
            expect(placedFood, "only a new food changes the interval");
            expect(written == interval - SpeedUp || (written == FastestInterval && interval < FastestInterval),
                   "the interval falls by 5 or comes back to 40");
            interval = written;
        } else if (call.kind == CallKind::Enabled && call.value == 0) {
            crashedNow = true;
        }
    }
    // Checked only in the event that placed the food, as a later resize may leave it outside the
    // range.
    if (placedFood) {
        expect(interval >= FastestInterval, "the interval is at least 40 after a speed-up");
        checkFoodRange(50, m_window.width - 100, m_game.FoodX, "new food x");
        checkFoodRange(50, m_window.height - 100, m_game.FoodY, "new food y");
    } else {
        expect(interval == intervalBefore, "the interval changes only with a new food");
    }

    if (restart) {
        m_crashed = false;
        // The restart's own food does not score, so the next caption must show 1.
        m_newFoodRuns = 0;
        checkFoodRange(30, m_window.width - 30, m_game.FoodX, "restart food x");
        checkFoodRange(50, m_window.height - 50, m_game.FoodY, "restart food y");
        expect(m_game.Heading == HeadingDown && m_game.SnakeX[0] == 150 && m_game.SnakeY[0] == 100,
               "a restart lays out the starting line");
    }
    // A tick after a crash takes no step, yet the head may still lie past the wall or on the body,
    // which would read as a new crash.
    if (event.kind == GameEvent::Kind::Tick && !wasCrashed) {
        checkCrashRule(crashedNow);
        if (crashedNow) {
            m_crashed = true;
            ++m_crashes;
            expect(!placedFood, "a crashed step places no food");
        }
    }
}

// The formula's own bounds: base .. base + range - 1, the base alone at 0,
// base + range + 1 .. base below 0.
void RulesSoak::checkFoodRange(int base, int range, std::int32_t food, const char *what)
{
    // With base 50 and range -40 the food may lie from 11 to 50.
    const std::int64_t low = range >= 0 ? base : std::int64_t(base) + range + 1;
    const std::int64_t high = range > 0 ? std::int64_t(base) + range - 1 : base;
    expect(food >= low && food <= high, std::string(what) + " lies in its formula's range");
}

void RulesSoak::checkSnakeShape()
{
    for (int i = 0; i < SegmentCount; ++i)
        expect(isOnGrid(m_game.SnakeX[i]) && isOnGrid(m_game.SnakeY[i]), "segments stay on the grid");
    for (int i = 1; i < SegmentCount; ++i) {
        const int dx = std::abs(m_game.SnakeX[i] - m_game.SnakeX[i - 1]);
        const int dy = std::abs(m_game.SnakeY[i] - m_game.SnakeY[i - 1]);
        expect((dx == StepSize && dy == 0) || (dx == 0 && dy == StepSize),
               "neighbouring segments are one step apart on one axis");
    }
}

// Told from the state alone: a step crashes exactly when the head left the
// window or landed on the body.
void RulesSoak::checkCrashRule(bool crashedNow)
{
    const std::int32_t x = m_game.SnakeX[0];
    const std::int32_t y = m_game.SnakeY[0];
    bool hit = x < 0 || y < 0 || x > m_window.width - WallMargin || y > m_window.height - WallMargin;
    // Starts at 1, since the head would match itself.
    for (int i = 1; i < SegmentCount; ++i)
        hit = hit || (m_game.SnakeX[i] == x && m_game.SnakeY[i] == y);
    expect(hit == crashedNow, "a step crashes exactly on a wall or the body");
}

bool RulesSoak::expect(bool holds, const std::string &what)
{
    // m_events is already raised here, so the first event is number 1; later failures do not
    // overwrite the first.
    ++m_checks;
    if (!holds && m_failure.empty())
        m_failure = "after event " + std::to_string(m_events) + ": " + what + " does not hold";
    return holds;
}

GameEvent EventStream::next()
{
    const auto roll = m_random() % 100;
    if (roll < 55)
        return {GameEvent::Kind::Tick};
    // Relies on the four arrows standing together in Kind, from Up to Left.
    if (roll < 87)
        return {GameEvent::Kind(int(GameEvent::Kind::Up) + int(m_random() % 4))};
    if (roll < 92)
        return {GameEvent::Kind::Space};
    if (roll < 95)
        return {GameEvent::Kind::OtherKey};
    // Braces evaluate left to right, so the width is drawn before the height and a seed gives the
    // same stream with any compiler.
    return {GameEvent::Kind::Resize, size(), size()};
}

// Sizes where the food ranges are 0 or below come up as often as playable ones.
int EventStream::size()
{
    switch (m_random() % 4) {
    case 0:
        return 1 + int(m_random() % 130);
    case 1:
    case 2:
        return 150 + int(m_random() % 450);
    default:
        return 1 + int(m_random() % 4000);
    }
}
