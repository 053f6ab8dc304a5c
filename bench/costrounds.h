#pragma once

#include <chrono>
#include <string>
#include <vector>

// A program that shows one small change every 40 ms, as measured from outside.
struct MeasuredProgram
{
    std::string label;
    std::vector<std::string> command;
    std::string title; // of its window, to know it is up
};

struct ProgramCost
{
    std::vector<double> cpuPercent;       // of one core, one value per round
    std::vector<double> wakeupsPerSecond; // all threads together
    std::vector<double> damagedPerFrame;  // pixels the X server saw drawn
    double syscallsPerFrame = -1;         // -1 when perf cannot count them here
};

// Each program under an X server of its own, all started together in an
// order that turns round from one round to the next, so that a busy moment
// of the machine falls on all of them alike.
std::vector<ProgramCost> measureCost(const std::vector<MeasuredProgram> &programs, int rounds,
                                     std::chrono::seconds length);
