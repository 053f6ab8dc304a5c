// What the picture keeps to draw itself again at a new scale, over the
// worst the game asks of it: an hour of play at the fastest speed, a step
// every 40 ms, driven through the rules and the picture without a window
// or a clock, round and round the whole window at 400 x 400 and at 3840 x
// 2160, eating each food on the way, its changes taken after every step
// as a window takes them. Prints the heap the game and its picture hold
// after the first minute, when the change tracking has had the most tiles
// a step needs, and how far it has grown from there at the end and at its
// highest, sampled every 100 steps; the pixels' share is the window's size
// times four bytes.
#include "gameonpicture.h"
#include "keptcalls.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr int StepsInAMinute = 60 * 1000 / 40;
constexpr int StepsInAnHour = 60 * StepsInAMinute;

// Every byte the heap has handed out and not had back, mapped blocks too.
std::size_t heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

double kilobytes(std::size_t bytes)
{
    return double(bytes) / 1024;
}

} // namespace

int main()
{
    {
        const std::size_t before = heapInUse();
        const KeptCalls alone;
        std::printf("the kept calls of a picture that has drawn nothing: %.1f kB\n\n", kilobytes(heapInUse() - before));
    }

    std::printf("one hour at 40 ms, %d steps, round and round the window:\n", StepsInAnHour);
    std::printf("| %-12s | %-5s | %-22s | %-22s | %-22s | %-12s |\n", "window", "foods", "heap after a minute",
                "after the hour", "highest in the hour", "of it pixels");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(14, '-').c_str(), std::string(7, '-').c_str(),
                std::string(24, '-').c_str(), std::string(24, '-').c_str(), std::string(24, '-').c_str(),
                std::string(14, '-').c_str());
    for (const auto &[width, height] : {std::pair{400, 400}, std::pair{3840, 2160}}) {
        Game game(1.0, width, height);
        game.picture.takeChanges();
        std::size_t shown = 0, highest = 0;
        int foods = 0;
        for (int step = 0; step < StepsInAnHour && game.timer.Enabled(); ++step) {
            if (step == StepsInAMinute)
                shown = highest = heapInUse();
            const int score = game.game.Score;
            game.game.Heading = headingAlongTheRound(game.game.SnakeX[0], game.game.SnakeY[0], width, height);
            game.game.StepSnake();
            game.picture.takeChanges();
            foods += game.game.Score != score;
            if (step > StepsInAMinute && step % 100 == 0)
                highest = std::max(highest, heapInUse());
        }
        const std::size_t end = heapInUse();
        std::printf("| %4d x %-5d | %5d | %19.1f kB | %+19.1f kB | %+19.1f kB | %9.1f kB |%s\n", width, height, foods,
                    kilobytes(shown), kilobytes(end) - kilobytes(shown), kilobytes(std::max(highest, end)) - kilobytes(shown),
                    kilobytes(std::size_t(width) * std::size_t(height) * 4),
                    game.timer.Enabled() ? "" : " (crashed before the hour was out)");
    }
    return 0;
}
