// From navigation to the first white play area: the game's page beside a
// bare page that draws a white 400 x 400 <canvas> from an inline script,
// both opened from disk. Each load is in a Chromium of its own under an X
// server of its own, navigated from a launch page once Chromium's start
// has settled, and the pages take turns at going first. Other pages given
// (another build's, a variant's) are measured in the same rounds.
//   kriblo_bench_first_paint WEB-BUILD-DIR [ROUNDS [PAGE...]]
#include "browser.h"
#include "childprocess.h"
#include "kriblowindow.h"
#include "pagerounds.h"
#include "processfigures.h"
#include "statistics.h"
#include "xvfbsession.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Chromium's start is busy for a few seconds after its window shows.
constexpr auto SettleTime = 3s;
constexpr auto PaintTimeout = 30s;
// A row this far above the window's middle lies across the play area on
// both pages, clear of the game's line of text in the middle; it is read
// out beyond the play area's sides, where the page's colour tells the
// play area from a window not drawn yet.
constexpr int RowAboveMiddle = 150;
constexpr int HalfPlayArea = 200;
constexpr int Beyond = 10;

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

struct FirstWhite
{
    double milliseconds = 0;
    // Spent by every process of the browser and by its X server meanwhile,
    // which moves less with the machine's load than the time does.
    double cpuMilliseconds = 0;
};

double cpuSeconds(const std::vector<pid_t> &processes, std::map<pid_t, double> &seen)
{
    double total = 0;
    for (const pid_t pid : processes) {
        // A process that ends while it is read counts what it was seen to spend.
        double now = 0;
        try {
            now = processCounters(pid).cpuSeconds;
        } catch (const std::exception &) {
            continue;
        }
        const auto earlier = seen.find(pid);
        total += now - (earlier == seen.end() ? 0 : earlier->second);
        seen[pid] = now;
    }
    return total;
}

// From the key that makes the launch page navigate to the page until the
// row across the play area is white on the screen; none if it never is.
std::optional<FirstWhite> firstWhite(const std::string &launchPage, const std::string &page)
{
    XvfbSession session;
    char folder[] = "/tmp/kriblo-bench-browser-XXXXXX";
    if (!mkdtemp(folder))
        return std::nullopt;
    const std::string profile = folder;
    std::optional<FirstWhite> seen;
    {
        ChildProcess browser(
            chromiumCommand(KRIBLO_BROWSER, launchPage + "?file://" + page, "1", QSize(1024, 768), profile),
            {{"DISPLAY", session.display()}});
        const unsigned long window = session.findWindow("Launch page", 30s);
        if (window != 0) {
            session.xdotool("windowfocus --sync " + std::to_string(window));
            std::this_thread::sleep_for(SettleTime);
            const QPoint middle = session.clientArea(window).center();
            const int reach = HalfPlayArea + Beyond;
            const QRect row(middle.x() - reach, middle.y() - RowAboveMiddle, 2 * reach + 1, 1);
            // The launch page drawn across the whole row first, so that the
            // white seen after the key is the page's.
            const auto showsLaunchPage = [&] {
                const QImage pixels = session.grab(row);
                for (int x = 0; x < pixels.width(); ++x) {
                    if (pixels.pixelColor(x, 0) != PageColour)
                        return false;
                }
                return !pixels.isNull();
            };
            // White across the play area, with the page's colour at both ends.
            const auto showsPlayArea = [&] {
                const QImage pixels = session.grab(row);
                return !pixels.isNull() && pixels.pixelColor(0, 0) == PageColour
                       && pixels.pixelColor(pixels.width() - 1, 0) == PageColour
                       && isAllWhite(pixels.copy(reach - RowAboveMiddle, 0, 2 * RowAboveMiddle + 1, 1));
            };
            if (waitFor(showsLaunchPage, PaintTimeout)) {
                std::vector<pid_t> processes = browserProcesses(browser.pid(), profile);
                processes.push_back(session.serverPid());
                std::map<pid_t, double> cpu;
                cpuSeconds(processes, cpu);
                session.xdotool("keydown n");
                const auto start = std::chrono::steady_clock::now();
                while (std::chrono::steady_clock::now() - start < PaintTimeout) {
                    if (showsPlayArea()) {
                        const auto end = std::chrono::steady_clock::now();
                        // A process the navigation started counts from its start.
                        processes = browserProcesses(browser.pid(), profile);
                        processes.push_back(session.serverPid());
                        seen = FirstWhite{std::chrono::duration<double, std::milli>(end - start).count(),
                                          1000 * cpuSeconds(processes, cpu)};
                        break;
                    }
                    std::this_thread::sleep_for(1ms);
                }
                session.xdotool("keyup n");
            }
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(profile, ignored);
    return seen;
}

std::uintmax_t gzippedSize(const std::string &file)
{
    return std::stoull(commandOutput("gzip -9c '" + file + "' | wc -c"));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s WEB-BUILD-DIR [ROUNDS [PAGE...]]\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string build = std::filesystem::absolute(argv[1]).lexically_normal();
    const int rounds = argc >= 3 ? std::stoi(argv[2]) : 10;
    const std::string launchPage = build + "/bench/web/launchpage.html";
    // The white page first: the others' ratios are to it.
    std::vector<std::string> pages = {build + "/bench/web/whitepage.html", build + "/kriblo.html"};
    std::vector<std::string> labels = {"white page, inline script", "Kriblo"};
    for (int i = 3; i < argc; ++i) {
        pages.push_back(std::filesystem::absolute(argv[i]).lexically_normal());
        labels.push_back(argv[i]);
    }

    const std::string loadBefore = loadAverage();
    std::vector<std::vector<double>> times(pages.size()), cpu(pages.size());
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::optional<FirstWhite>> seen(pages.size());
        for (std::size_t turn = 0; turn < pages.size(); ++turn) {
            const std::size_t page = (turn + std::size_t(round)) % pages.size();
            seen[page] = firstWhite(launchPage, pages[page]);
        }
        std::string line = "round " + std::to_string(round + 1) + ":";
        bool complete = true;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            complete = complete && seen[page];
            line += seen[page] ? format(" %.0f ms (CPU %.0f ms)", seen[page]->milliseconds, seen[page]->cpuMilliseconds)
                               : std::string(" - ms");
        }
        std::printf("%s\n", line.c_str());
        if (!complete)
            continue;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            times[page].push_back(seen[page]->milliseconds);
            cpu[page].push_back(seen[page]->cpuMilliseconds);
        }
    }
    if (times[0].empty()) {
        std::fprintf(stderr, "no round could be measured\n");
        return 1;
    }

    std::printf("\nFrom navigation to the first white play area, from disk in Chromium, %zu rounds;\n"
                "median (min - max); ratios to the white page round by round; CPU of the browser and its X server\n"
                "meanwhile; load average %s before, %s after\n\n",
                times[0].size(), loadBefore.c_str(), loadAverage().c_str());
    std::printf("| %-30s | %-18s | %-18s | %-18s | %-18s | %-7s | %-7s |\n", "page", "first white, ms", "ratio",
                "CPU, ms", "ratio", "bytes", "gzip -9");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(32, '-').c_str(), std::string(20, '-').c_str(),
                std::string(20, '-').c_str(), std::string(20, '-').c_str(), std::string(20, '-').c_str(),
                std::string(9, '-').c_str(), std::string(9, '-').c_str());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        std::printf("| %-30s | %-18s | %-18s | %-18s | %-18s | %-7ju | %-7ju |\n", labels[page].c_str(),
                    withRange(times[page], "%.0f").c_str(), withRange(ratios(times[page], times[0]), "%.2f").c_str(),
                    withRange(cpu[page], "%.0f").c_str(), withRange(ratios(cpu[page], cpu[0]), "%.2f").c_str(),
                    std::uintmax_t(std::filesystem::file_size(pages[page])), gzippedSize(pages[page]));
    }
    const Summary ratio = summarise(ratios(times[1], times[0]));
    std::printf("\nKriblo within 1.5 x the white page: %s (median %.2f)\n", ratio.median <= 1.5 ? "yes" : "no",
                ratio.median);
    // Round by round, as the spread of a loaded machine hides what the medians say.
    for (std::size_t page = 2; page < pages.size(); ++page) {
        int sooner = 0, cheaper = 0;
        for (std::size_t round = 0; round < times[page].size(); ++round) {
            sooner += times[1][round] < times[page][round];
            cheaper += cpu[1][round] < cpu[page][round];
        }
        std::printf("Kriblo against %s: white sooner in %d, CPU less in %d of %zu rounds\n", labels[page].c_str(),
                    sooner, cheaper, times[page].size());
    }
    std::printf("\n");
    return 0;
}
