// The page in Chromium measured from outside, each beside a bare page in
// the same run: the game kept playing at 40 ms against a page that draws
// and erases an 11 x 11 square every 40 ms, and the crashed game against a
// page where nothing runs.
//   kriblo_bench_pages WEB-BUILD-DIR [ROUNDS SECONDS]
#include "pagerounds.h"
#include "statistics.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void printPage(const std::string &label, const PageCost &cost, const PageCost &reference)
{
    std::printf("| %-34s | %-22s | %-22s | %-22s |\n", label.c_str(), withRange(cost.cpuPercent, "%.2f").c_str(),
                withRange(ratios(cost.cpuPercent, reference.cpuPercent), "%.2f").c_str(),
                withRange(cost.wakeupsPerSecond, "%.0f").c_str());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s WEB-BUILD-DIR [ROUNDS SECONDS]\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string build = std::filesystem::absolute(argv[1]).lexically_normal();
    const std::string pages = build + "/bench/web/";
    const int rounds = argc == 4 ? std::stoi(argv[2]) : 6;
    const int seconds = argc == 4 ? std::stoi(argv[3]) : 20;

    // Left before the first step crashes the game at once.
    const std::vector<MeasuredPage> measured = {
        {"bare page, a square at 40 ms", pages + "barepage.html", "Bare page", ""},
        {"Kriblo playing at 40 ms", pages + "kriblo_playing.html", "Kriblo - Punktestand: 1", ""},
        {"idle page", pages + "idlepage.html", "Idle page", ""},
        {"Kriblo crashed", build + "/kriblo.html", "Kriblo - Punktestand: 1", "space Left"},
    };
    const std::vector<PageCost> costs = measurePages(KRIBLO_BROWSER, measured, rounds, std::chrono::seconds(seconds));
    if (costs[0].cpuPercent.empty()) {
        std::fprintf(stderr, "no round could be measured\n");
        return 1;
    }

    std::printf("\nPages in Chromium, each with all its processes and its X server, %d rounds of %d s:\n"
                "median (min - max) over the rounds; ratio to the bare page above it, round by round\n\n",
                rounds, seconds);
    std::printf("| %-34s | %-22s | %-22s | %-22s |\n", "page", "CPU, % of one core", "ratio", "wakeups/s");
    std::printf("|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(24, '-').c_str(),
                std::string(24, '-').c_str(), std::string(24, '-').c_str());
    printPage(measured[0].label, costs[0], costs[0]);
    printPage(measured[1].label, costs[1], costs[0]);
    printPage(measured[2].label, costs[2], costs[2]);
    printPage(measured[3].label, costs[3], costs[2]);

    const Summary playing = summarise(ratios(costs[1].cpuPercent, costs[0].cpuPercent));
    const Summary idle = summarise(costs[2].cpuPercent);
    const Summary crashed = summarise(costs[3].cpuPercent);
    std::printf("\nplaying within 1.5 x the bare page: %s (median %.2f)\n", playing.median <= 1.5 ? "yes" : "no",
                playing.median);
    std::printf("crashed within the idle page's range of rounds: %s (median %.2f in %.2f - %.2f)\n\n",
                crashed.median >= idle.min && crashed.median <= idle.max ? "yes" : "no", crashed.median, idle.min,
                idle.max);
    return 0;
}
