// The real programs measured from outside, each under an X server of its
// own: a step's cost against the xcb floor and a bare Qt widget, then
// start-up and memory against a bare Qt window.
//   kriblo_bench_programs BIN-DIR [ROUNDS SECONDS] [--startup]
#include "costrounds.h"
#include "startupfigures.h"
#include "statistics.h"

#include <cstdio>
#include <string>

namespace {

std::string withRange(const std::vector<double> &values, const char *pattern)
{
    const Summary summary = summarise(values);
    const std::string number = format(pattern, summary.median);
    return number + " (" + format(pattern, summary.min) + " - " + format(pattern, summary.max) + ")";
}

// Each round's game figure over the floor's from the same round.
std::vector<double> ratios(const std::vector<double> &game, const std::vector<double> &floor)
{
    std::vector<double> result;
    for (std::size_t i = 0; i < game.size() && i < floor.size(); ++i)
        result.push_back(game[i] / floor[i]);
    return result;
}

void measureStepCost(const std::string &binaries, int rounds, int seconds)
{
    const std::vector<MeasuredProgram> programs = {
        {"xcb floor", {binaries + "/bench/kriblo_xcb_floor"}, "Xcb floor"},
        {"Kriblo", {binaries + "/bench/kriblo_playing"}, "Kriblo - Punktestand: 1"},
        {"Kriblo on Qt's defaults", {binaries + "/bench/kriblo_playing", "--qt-defaults"}, "Kriblo - Punktestand: 1"},
        {"bare Qt repaint", {binaries + "/bench/bare_qt_repaint"}, "Bare Qt repaint"},
    };
    const std::vector<ProgramCost> costs = measureCost(programs, rounds, std::chrono::seconds(seconds));
    const ProgramCost &floor = costs[0];
    std::printf("\nOne small change every 40 ms, %d rounds of %d s: median (min - max) over the rounds\n\n", rounds,
                seconds);
    std::printf("| %-24s | %-26s | %-22s | %-20s | %-12s | %-10s |\n", "program", "CPU, % of one core",
                "ratio to the xcb floor", "wakeups/s", "damaged px/frame", "syscalls/frame");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(26, '-').c_str(), std::string(28, '-').c_str(),
                std::string(24, '-').c_str(), std::string(22, '-').c_str(), std::string(18, '-').c_str(),
                std::string(16, '-').c_str());
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const ProgramCost &cost = costs[i];
        std::printf("| %-24s | %-26s | %-22s | %-20s | %-16s | %-14s |\n", programs[i].label.c_str(),
                    withRange(cost.cpuPercent, "%.2f").c_str(),
                    withRange(ratios(cost.cpuPercent, floor.cpuPercent), "%.2f").c_str(),
                    withRange(cost.wakeupsPerSecond, "%.1f").c_str(),
                    format("%.0f", summarise(cost.damagedPerFrame).median).c_str(),
                    cost.syscallsPerFrame < 0 ? "-" : format("%.1f", cost.syscallsPerFrame).c_str());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s BIN-DIR [ROUNDS SECONDS] [--startup]\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string binaries = argv[1];
    const bool startupOnly = std::string(argv[argc - 1]) == "--startup";
    const int rounds = argc > 3 && !startupOnly ? std::stoi(argv[2]) : 6;
    const int seconds = argc > 3 && !startupOnly ? std::stoi(argv[3]) : 30;

    if (!startupOnly)
        measureStepCost(binaries, rounds, seconds);
    std::printf("\nStart-up and memory: median (min - max); ratio = Kriblo / bare Qt window\n\n");
    printRow("figure", "Kriblo", "bare Qt window", "ratio");
    printRow(std::string(52, '-'), std::string(22, '-'), std::string(22, '-'), "-------");
    measureStartup(binaries + "/kriblo", binaries + "/bench/bare_qt_window", 30);
    std::printf("\n");
    return 0;
}
