#include "snakegame.h"

#include <string>

SnakeGame::SnakeGame(WindowServices &window, RandomSource random)
    : m_window(window)
    , m_random(std::move(random))
{
}

void SnakeGame::FirstStart()
{
    Heading = HeadingDown;
    LayOutSnake();
    m_random.Randomize();
    NewFood();
}

void SnakeGame::NewFood()
{
    m_window.setPenWidth(FoodPenWidth);
    m_window.setPenColor(clWhite);
    m_window.PlotDot(FoodX, FoodY);

    FoodX = m_random.RandomBelow(m_window.Width() - 100) + 50;
    FoodY = m_random.RandomBelow(m_window.Height() - 100) + 50;

    m_window.setPenWidth(FoodPenWidth);
    m_window.setPenColor(clGreen);
    m_window.PlotDot(FoodX, FoodY);

    ++Score;
    m_window.setCaption(CaptionPrefix + std::to_string(Score));

    // Both writes reach the timer, so at the floor it is briefly set to 35.
    m_window.setInterval(m_window.Interval() - SpeedUp);
    if (m_window.Interval() < FastestInterval)
        m_window.setInterval(FastestInterval);
}

void SnakeGame::StepSnake()
{
    m_window.setPenWidth(SnakePenWidth);
    for (int i = 0; i < SegmentCount; ++i) {
        m_window.setPenColor(clWhite);
        m_window.PlotDot(SnakeX[i], SnakeY[i]);
    }
    m_window.setPenColor(clWhite);
    m_window.PlotDot(SnakeX[SegmentCount - 1], SnakeY[SegmentCount - 1]);

    // Shift from the tail so each segment copies its neighbour before that one moves.
    for (int i = SegmentCount - 1; i >= 1; --i) {
        SnakeX[i] = SnakeX[i - 1];
        SnakeY[i] = SnakeY[i - 1];
    }
    MoveHead();

    m_window.setPenColor(clMaroon);
    m_window.PlotDot(SnakeX[0], SnakeY[0]);
    for (int i = 1; i < SegmentCount; ++i) {
        m_window.setPenColor(clBlack);
        m_window.PlotDot(SnakeX[i], SnakeY[i]);
    }

    // The snake is drawn before the tests, so a crashed head is seen where it hit.
    if (HitsWall() || HitsBody()) {
        Crash();
        return;
    }

    m_window.setPenWidth(FoodPenWidth);
    m_window.setPenColor(clGreen);
    m_window.PlotDot(FoodX, FoodY);

    if (HeadReachesFood())
        NewFood();
}

void SnakeGame::RestartGame()
{
    Heading = HeadingDown;
    LayOutSnake();
    m_random.Randomize();
    // Wider ranges than NewFood's, reaching up to the right and bottom edges.
    FoodX = m_random.RandomBelow(m_window.Width() - 30) + 30;
    FoodY = m_random.RandomBelow(m_window.Height() - 50) + 50;
    Score = 0;
    m_window.setEnabled(true);
    // The pen keeps the width it last had; a white outline clears whatever it is.
    m_window.setPenColor(clWhite);
    m_window.rectangle(0, 0, m_window.Width(), m_window.Height());
}

// A horizontal line with the head at its right end, (150, 100).
void SnakeGame::LayOutSnake()
{
    for (int i = 0; i < SegmentCount; ++i) {
        SnakeX[i] = 160 - StepSize * (i + 1);
        SnakeY[i] = 100;
    }
}

void SnakeGame::MoveHead()
{
    switch (Heading) {
    case HeadingUp:
        SnakeY[0] -= StepSize;
        break;
    case HeadingRight:
        SnakeX[0] += StepSize;
        break;
    case HeadingDown:
        SnakeY[0] += StepSize;
        break;
    case HeadingLeft:
        SnakeX[0] -= StepSize;
        break;
    default:
        break;
    }
}

bool SnakeGame::HitsWall() const
{
    return SnakeX[0] < 0 || SnakeX[0] > m_window.Width() - WallMargin || SnakeY[0] < 0
           || SnakeY[0] > m_window.Height() - WallMargin;
}

// Compares the moved head with the shifted body, so the tail's old place is free.
bool SnakeGame::HitsBody() const
{
    for (int i = 1; i < SegmentCount; ++i) {
        if (SnakeX[i] == SnakeX[0] && SnakeY[i] == SnakeY[0])
            return true;
    }
    return false;
}

void SnakeGame::Crash()
{
    m_window.setEnabled(false);
    m_window.textOut(CrashTextX, CrashTextY, CrashText);
}

bool SnakeGame::HeadReachesFood() const
{
    return FoodX - EatingReach < SnakeX[0] && SnakeX[0] < FoodX + EatingReach
           && FoodY - EatingReach < SnakeY[0] && SnakeY[0] < FoodY + EatingReach;
}
