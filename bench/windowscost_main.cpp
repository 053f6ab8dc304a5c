// The Windows game under Wine, one build beside another, measured from
// outside: each build's kriblo_playing.exe in a Wine prefix and an X server
// of its own, the two started together in an order that turns every round,
// and the rounds in which the other build cost more counted.
//   kriblo_bench_windows WINDOWS-BIN-DIR OTHER-WINDOWS-BIN-DIR [ROUNDS SECONDS]
// Each BIN-DIR is a mingw build tree made with KRIBLO_BENCH=ON; its prefix
// is made there at the first run.
#include "costrounds.h"
#include "statistics.h"
#include "wineprefix.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

MeasuredProgram playingUnderWine(const std::string &label, const std::string &binaries)
{
    const std::string folder = std::filesystem::absolute(binaries + "/bench/windows").lexically_normal();
    return {label, {KRIBLO_WINE_LOADER, folder + "/kriblo_playing.exe"}, "Kriblo - Punktestand: 1",
            folder + "/wineprefix"};
}

void printCostTable(const std::vector<MeasuredProgram> &programs, const std::vector<ProgramCost> &costs)
{
    std::printf("| %-22s | %-22s | %-22s | %-20s | %-8s | %-14s |\n", "program", "CPU with X, % of a core",
                "without X", "wakeups/s with X", "px/frame", "syscalls/frame");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(24, '-').c_str(), std::string(24, '-').c_str(),
                std::string(24, '-').c_str(), std::string(22, '-').c_str(), std::string(10, '-').c_str(),
                std::string(16, '-').c_str());
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const ProgramCost &cost = costs[i];
        std::printf("| %-22s | %-22s | %-22s | %-20s | %-8s | %-14s |\n", programs[i].label.c_str(),
                    withRange(cost.cpuPercent, "%.2f").c_str(), withRange(cost.programCpuPercent, "%.2f").c_str(),
                    withRange(cost.wakeupsPerSecond, "%.1f").c_str(),
                    format("%.0f", summarise(cost.damagedPerFrame).median).c_str(),
                    cost.syscallsPerFrame < 0 ? "-" : format("%.1f", cost.syscallsPerFrame).c_str());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s WINDOWS-BIN-DIR OTHER-WINDOWS-BIN-DIR [ROUNDS SECONDS]\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int rounds = argc == 5 ? std::stoi(argv[3]) : 8;
    const int seconds = argc == 5 ? std::stoi(argv[4]) : 30;
    const std::vector<MeasuredProgram> programs = {playingUnderWine("Kriblo", argv[1]),
                                                   playingUnderWine("Kriblo, other build", argv[2])};
    for (const MeasuredProgram &program : programs) {
        if (!std::filesystem::exists(program.command[1])) {
            std::fprintf(stderr, "%s is not built\n", program.command[1].c_str());
            return 2;
        }
        makeWineprefix(KRIBLO_WINE_LOADER, program.wineprefix);
    }

    const std::vector<ProgramCost> costs = measureCost(programs, rounds, std::chrono::seconds(seconds));
    std::printf("\nOne small change every 40 ms under Wine, %d rounds of %d s: median (min - max) over the "
                "rounds; CPU counts every process of the program's prefix, its wineserver too, and with X "
                "its X server\n\n",
                rounds, seconds);
    printCostTable(programs, costs);
    printBesideTheOther(costs[0], costs[1]);
    std::printf("\n");
    return 0;
}
