#pragma once

#include "recordingservices.h"
#include "snakegame.h"

#include <cstdint>
#include <random>
#include <string>

// One thing that can happen to the game from outside.
struct GameEvent
{
    enum class Kind { Tick, Up, Right, Down, Left, Space, OtherKey, Resize };
    Kind kind = Kind::Tick;
    int width = 0;
    int height = 0;
};

// Plays any stream of events against the rules on a recording window and
// checks after every event what must always hold, with a model of its own.
class RulesSoak
{
public:
    explicit RulesSoak(std::uint32_t replaySeed = 1);

    // False once an invariant has broken; failure() then says which and when.
    bool apply(const GameEvent &event);
    const std::string &failure() const { return m_failure; }

    std::uint64_t events() const { return m_events; }
    std::uint64_t checks() const { return m_checks; }
    std::uint64_t crashes() const { return m_crashes; }
    std::uint64_t foods() const { return m_foods; }
    // For tests of the checker: a way to break the game behind the rules' back.
    SnakeGame &game() { return m_game; }

private:
    void dispatch(const GameEvent &event);
    void checkCalls(const GameEvent &event, bool wasCrashed, std::uint32_t intervalBefore);
    void checkFoodRange(int base, int range, std::int32_t food, const char *what);
    void checkSnakeShape();
    void checkCrashRule(bool crashedNow);
    bool expect(bool holds, const std::string &what);

    RecordingServices m_window;
    SnakeGame m_game;
    bool m_crashed = false;
    std::int32_t m_newFoodRuns = 0;
    std::uint64_t m_events = 0;
    std::uint64_t m_checks = 0;
    std::uint64_t m_crashes = 0;
    std::uint64_t m_foods = 0;
    std::string m_failure;
};

// A seeded stream of events: mostly ticks and arrows, now and then space,
// another key or a new window size, small ones included.
class EventStream
{
public:
    explicit EventStream(std::uint32_t seed) : m_random(seed) {}
    GameEvent next();

private:
    int size();

    std::mt19937 m_random;
};
