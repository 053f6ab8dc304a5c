#pragma once

#include "randomsource.h"
#include "windowservices.h"

#include <array>
#include <cstdint>

constexpr int SegmentCount = 10;
constexpr int StepSize = 10;
constexpr int SnakePenWidth = 11;
constexpr int EatingReach = 15;
constexpr int WallMargin = 10;
constexpr int CrashTextX = 100;
constexpr int CrashTextY = 100;
constexpr std::uint32_t SpeedUp = 5;
constexpr std::uint32_t FastestInterval = 40;

constexpr int HeadingUp = 1;
constexpr int HeadingRight = 2;
constexpr int HeadingDown = 3;
constexpr int HeadingLeft = 4;

inline const char *const CaptionPrefix = "Kriblo - Punktestand: ";
inline const char *const CrashText = " C R A S H - Nochmal: Spacetaste";

// The whole game: the snake, the food, the heading and the score, and the
// operations that change them and draw the result through the window.
// The window writes Heading directly and calls the operations on its events.
class SnakeGame
{
public:
    explicit SnakeGame(WindowServices &window, RandomSource random = RandomSource());

    void FirstStart();
    void StepSnake();
    void NewFood();
    void RestartGame();

    // Segment centres; index 0 is the head, index SegmentCount - 1 the tail.
    std::array<std::int32_t, SegmentCount> SnakeX{};
    std::array<std::int32_t, SegmentCount> SnakeY{};
    std::int32_t FoodX = 0;
    std::int32_t FoodY = 0;
    std::int32_t Heading = 0;
    // NewFood runs since start-up or the last restart.
    std::int32_t Score = 0;
    std::int32_t FoodPenWidth = 30;

private:
    void LayOutSnake();
    void MoveHead();
    bool HitsWall() const;
    bool HitsBody() const;
    void Crash();
    bool HeadReachesFood() const;

    WindowServices &m_window;
    RandomSource m_random;
};
