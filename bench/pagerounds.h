#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

// A page shown in Chromium, as measured from outside.
struct MeasuredPage
{
    std::string label;
    std::string file;
    std::string title; // of its window, to know it is up
    std::string keys;  // pressed once it is up, as xdotool names them
};

struct PageCost
{
    std::vector<double> cpuPercent;       // of one core, one value per round
    std::vector<double> wakeupsPerSecond; // all threads together
};

// Every process of one Chromium: those below it, and its crash handlers,
// which leave its tree but name its profile folder.
std::vector<pid_t> browserProcesses(pid_t browser, const std::string &profileFolder);

// Each page in a Chromium of its own under an X server of its own, all
// started together in an order that turns round from one round to the
// next. Every process of each Chromium counts, and its X server, which
// draws what the page shows.
std::vector<PageCost> measurePages(const std::string &browser, const std::vector<MeasuredPage> &pages, int rounds,
                                   std::chrono::seconds length);
