#pragma once

#include "defaultseed.h"
#include "recordingservices.h"
#include "snakegame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>


// A game on a recording window, re-seeded with DefaultSeed, so every food place is known.
class GameTest : public ::testing::Test
{
protected:
    using Cell = std::pair<int, int>;

    // Head first; the snake must be given whole.
    void placeSnake(const std::vector<Cell> &segments)
    {
        ASSERT_EQ(segments.size(), std::size_t(SegmentCount));
        for (int i = 0; i < SegmentCount; ++i) {
            game.SnakeX[i] = segments[i].first;
            game.SnakeY[i] = segments[i].second;
        }
    }

    // A straight snake with its head at (x, y) and its body trailing away by (dx, dy) per segment.
    void placeStraightSnake(int x, int y, int dx, int dy)
    {
        std::vector<Cell> segments;
        for (int i = 0; i < SegmentCount; ++i)
            segments.emplace_back(x + i * dx, y + i * dy);
        placeSnake(segments);
    }

    Cell head() const { return {game.SnakeX[0], game.SnakeY[0]}; }

    bool drewInColor(TColor color) const
    {
        return std::any_of(window.calls.begin(), window.calls.end(), [color](const Call &call) {
            return call.kind == CallKind::PenColor && call.value == color;
        });
    }

    RecordingServices window;
    SnakeGame game{window, RandomSource([] { return DefaultSeed; })};
};
