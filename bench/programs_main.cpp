// The real programs measured from outside, each under an X server of its
// own: a step's cost against the xcb floor and a bare Qt widget, then
// start-up and memory against a bare Qt window.
//   kriblo_bench_programs BIN-DIR [ROUNDS SECONDS] [--startup] [--against OTHER-BIN-DIR]
// With --against, the game of another build (its bench's kriblo_playing)
// plays beside this one in every round, and the rounds it cost more in are
// counted; its game starts beside this one too, at 400 x 400 and at the
// full screen.
#include "costrounds.h"
#include "startupfigures.h"
#include "statistics.h"

#include <cstdio>
#include <string>

namespace {

// costs[i] belongs to programs[i], and the first program is the floor the ratios divide by, so its
// own ratios come out as 1.00.
void printCostTable(const std::vector<MeasuredProgram> &programs, const std::vector<ProgramCost> &costs)
{
    const ProgramCost &floor = costs[0];
    std::printf("| %-26s | %-22s | %-22s | %-22s | %-20s | %-7s | %-8s |\n", "program",
                "CPU with X, % of a core", "ratio to the floor", "program alone: ratio", "wakeups/s with X",
                "px/frame", "syscalls/frame");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(28, '-').c_str(), std::string(24, '-').c_str(),
                std::string(24, '-').c_str(), std::string(24, '-').c_str(), std::string(22, '-').c_str(),
                std::string(9, '-').c_str(), std::string(16, '-').c_str());
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const ProgramCost &cost = costs[i];
        // The damaged pixels are a median over the rounds, while the system calls are a single
        // figure, where a negative value means there is none and prints as a dash.
        std::printf("| %-26s | %-22s | %-22s | %-22s | %-20s | %-8s | %-14s |\n", programs[i].label.c_str(),
                    withRange(cost.cpuPercent, "%.2f").c_str(),
                    withRange(ratios(cost.cpuPercent, floor.cpuPercent), "%.2f").c_str(),
                    withRange(ratios(cost.programCpuPercent, floor.programCpuPercent), "%.2f").c_str(),
                    withRange(cost.wakeupsPerSecond, "%.1f").c_str(),
                    format("%.0f", summarise(cost.damagedPerFrame).median).c_str(),
                    cost.syscallsPerFrame < 0 ? "-" : format("%.1f", cost.syscallsPerFrame).c_str());
    }
}

void measureStepCost(const std::string &binaries, const std::string &other, int rounds, int seconds)
{
    // The order matters: printCostTable() takes the first entry as the floor, and the comparison
    // of the two builds takes this build's game from index 1.
    std::vector<MeasuredProgram> programs = {
        {"xcb floor", {binaries + "/bench/kriblo_xcb_floor"}, "Xcb floor"},
        {"Kriblo", {binaries + "/bench/kriblo_playing"}, "Kriblo - Punktestand: 1"},
        {"bare Qt repaint", {binaries + "/bench/bare_qt_repaint"}, "Bare Qt repaint"},
    };
    // Added last, so that costs.back() is the other build's. Without it the last entry is the bare
    // Qt program, which is why the function returns before that comparison.
    if (!other.empty())
        programs.push_back({"Kriblo, other build", {other + "/bench/kriblo_playing"}, "Kriblo - Punktestand: 1"});
    const std::vector<ProgramCost> costs = measureCost(programs, rounds, std::chrono::seconds(seconds));
    std::printf("\nOne small change every 40 ms, %d rounds of %d s: median (min - max) over the rounds; "
                "ratios are taken round by round\n\n",
                rounds, seconds);
    printCostTable(programs, costs);
    if (other.empty())
        return;
    printBesideTheOther(costs[1], costs.back());
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string other;
    // Takes the option and its folder out wherever they stand, so the rest can be read by
    // position: "BIN --against OTHER --startup" leaves "BIN --startup". The bound keeps i + 1
    // inside the list, so an --against with nothing after it stays as an ordinary argument. The
    // loop ends after the erase, so one pair is taken.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--against") {
            other = arguments[i + 1];
            arguments.erase(arguments.begin() + std::ptrdiff_t(i), arguments.begin() + std::ptrdiff_t(i) + 2);
            break;
        }
    }
    // Looked for at the end only, and after the --against pair is gone, so --startup may stand
    // before or after that pair.
    const bool startupOnly = !arguments.empty() && arguments.back() == "--startup";
    if (startupOnly)
        arguments.pop_back();
    // Two arguments would be a number of rounds without its seconds; the two are given together or
    // left to the defaults.
    if (arguments.empty() || arguments.size() == 2) {
        std::fprintf(stderr, "usage: %s BIN-DIR [ROUNDS SECONDS] [--startup] [--against OTHER-BIN-DIR]\n", argv[0]);
        return 2;
    }
    // Line by line even into a pipe or a file, so finished rows show during a long run. It has to
    // come before the first output to stdout.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string binaries = arguments[0];
    const int rounds = arguments.size() > 2 ? std::stoi(arguments[1]) : 8;
    const int seconds = arguments.size() > 2 ? std::stoi(arguments[2]) : 30;

    // The rounds and seconds from the command line go to this part alone; the start-up and memory
    // measurements below are passed fixed numbers.
    if (!startupOnly)
        measureStepCost(binaries, other, rounds, seconds);
    const StartedProgram kriblo{binaries + "/kriblo", "Kriblo - Punktestand: 1"};
    std::printf("\nStart-up and memory: median (min - max); ratio = Kriblo / bare Qt window\n\n");
    printRow("figure", "Kriblo", "bare Qt window", "ratio");
    printRow(std::string(52, '-'), std::string(22, '-'), std::string(22, '-'), "-------");
    const StartedProgram bareWindow{binaries + "/bench/bare_qt_window", "Bare Qt window"};
    measureStartup(kriblo, bareWindow, 60);
    measureFullScreenMemory(kriblo, bareWindow, 5);
    // This build's game is measured again here instead of reusing the figures above, so both
    // columns of this table come from the same calls.
    if (!other.empty()) {
        std::printf("\nThe same beside the other build's game; ratio = this build / the other\n\n");
        printRow("figure", "Kriblo", "other build", "ratio");
        printRow(std::string(52, '-'), std::string(22, '-'), std::string(22, '-'), "-------");
        const StartedProgram otherKriblo{other + "/kriblo", "Kriblo - Punktestand: 1"};
        measureStartup(kriblo, otherKriblo, 60);
        measureFullScreenMemory(kriblo, otherKriblo, 5);
    }
    std::printf("\n");
    return 0;
}
