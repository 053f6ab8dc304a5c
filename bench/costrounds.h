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
    // A Windows program's Wine prefix, which it is run in. Every process of
    // the prefix counts as the program's: Wine's services and desktop, and
    // the wineserver, which all of them call for much of what they do.
    std::string wineprefix{};
};

// One value per round. What a player's machine pays is the program and the
// X server's work for it together; the program alone is kept beside it to
// compare with figures taken before the server was counted.
struct ProgramCost
{
    std::vector<double> cpuPercent;           // program and its X server, % of one core
    std::vector<double> programCpuPercent;    // the program alone (under Wine, all of its prefix's)
    std::vector<double> wakeupsPerSecond;     // all threads of both together
    std::vector<double> damagedPerFrame;      // pixels the X server saw drawn
    double syscallsPerFrame = -1;             // of the program; -1 when perf cannot count them here
};

// Each program under an X server of its own, all started together in an
// order that turns round from one round to the next, so that a busy moment
// of the machine falls on all of them alike.
std::vector<ProgramCost> measureCost(const std::vector<MeasuredProgram> &programs, int rounds,
                                     std::chrono::seconds length);

// This build's CPU and the other's, round by round, and the sign test: in
// how many rounds the other cost more, with its X server and alone.
void printBesideTheOther(const ProgramCost &ours, const ProgramCost &theirs);
