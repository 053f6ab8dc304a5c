/*
 * Measures how long two programs take to map their windows and how much memory they hold, and
 * prints the two side by side. Each entry point opens one X server for all its starts and keeps
 * one set of samples per program, which a helper fills one start at a time. Once the starts are
 * over, the samples are reduced to medians and printed as table rows. A start whose window does
 * not appear or grow in time adds no sample, so a count can be below the number of starts.
 */
#include "startupfigures.h"

#include "kriblowindow.h"
#include "processfigures.h"
#include "statistics.h"

#include <QElapsedTimer>

#include <thread>

using namespace std::chrono_literals;

namespace {

// The lists can differ in length: a start that is only timed adds nothing to the memory lists, and
// resizeToTheScreen adds nothing to startupMs.
struct StartupRun
{
    std::vector<double> startupMs, rssKb, pssKb;
};

// Time from starting the program to its window being mapped; with
// memoryAfter, also its memory that long after.
void startOnce(const XvfbSession &session, const std::string &binary, const std::string &title,
               StartupRun &run, std::chrono::milliseconds memoryAfter = 0ms)
{
    // Started before the process is created, so that creating it counts too.
    QElapsedTimer clock;
    clock.start();
    ChildProcess program({binary}, displayEnvironment(session));
    if (!session.findWindow(title, 10s))
        return;
    run.startupMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    if (memoryAfter != 0ms) {
        std::this_thread::sleep_for(memoryAfter);
        const Memory memory = memoryOf(program.pid());
        run.rssKb.push_back(memory.rssKb);
        run.pssKb.push_back(memory.pssKb);
    }
    // Killed before the pause; left to the end of the scope, the program would still be running
    // through it.
    program.kill();
    // The server tears the window down after the program has gone; the next
    // start should not share the server with that.
    std::this_thread::sleep_for(100ms);
}

} // namespace

// In turn, A B B A, so that both see the machine alike and each starts as
// often first as second.
void measureStartup(const StartedProgram &game, const StartedProgram &reference, int runs)
{
    constexpr int MemoryRuns = 5;
    XvfbSession session;
    StartupRun kriblo, bare;
    const auto startBoth = [&](int run, std::chrono::milliseconds memoryAfter) {
        if (run % 2 == 0)
            startOnce(session, game.binary, game.title, kriblo, memoryAfter);
        // Runs every time; the conditions around it put the game before it in even runs and after
        // it in odd ones.
        startOnce(session, reference.binary, reference.title, bare, memoryAfter);
        if (run % 2 == 1)
            startOnce(session, game.binary, game.title, kriblo, memoryAfter);
    };
    // With 20 runs, 15 only time the start and the last 5 also take memory, giving up to 20
    // start-up samples and 5 of memory. Below 5 runs this loop is empty and the memory runs still
    // take place.
    for (int run = 0; run < runs - MemoryRuns; ++run)
        startBoth(run, 0ms);
    for (int run = 0; run < MemoryRuns; ++run)
        startBoth(run, 3s);
    const Summary startK = summarise(kriblo.startupMs), startB = summarise(bare.startupMs);
    printRow("start-up to mapped window, " + std::to_string(startK.count) + " runs each",
             withRange(kriblo.startupMs, "%.1f") + " ms", withRange(bare.startupMs, "%.1f") + " ms",
             format("%.2f", startK.median / startB.median));
    // Memory is compared by signed difference, not by ratio: medians of 52000 and 50000 print as
    // +2000 kB.
    const Summary rssK = summarise(kriblo.rssKb), rssB = summarise(bare.rssKb);
    const Summary pssK = summarise(kriblo.pssKb), pssB = summarise(bare.pssKb);
    printRow("RSS at 400 x 400, 3 s after start, " + std::to_string(rssK.count) + " runs each",
             format("%.0f kB", rssK.median), format("%.0f kB", rssB.median),
             format("%+.0f kB", rssK.median - rssB.median));
    printRow("PSS at 400 x 400", format("%.0f kB", pssK.median), format("%.0f kB", pssB.median),
             format("%+.0f kB", pssK.median - pssB.median));
}

namespace {

constexpr int FullWidth = 3840;
constexpr int FullHeight = 2160;

// The program's memory 3 s after its window was resized to the whole screen.
void resizeToTheScreen(const XvfbSession &session, const std::string &binary, const std::string &title,
                       StartupRun &run)
{
    ChildProcess program({binary}, displayEnvironment(session));
    const unsigned long window = session.findWindow(title, 10s);
    if (!window)
        return;
    session.xdotool("windowsize " + std::to_string(window) + " " + std::to_string(FullWidth) + " "
                    + std::to_string(FullHeight));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The new size may arrive after the command has returned, so it is polled; a window that does
    // not reach it exactly within 10 s gives no sample.
    while (session.clientArea(window).size() != QSize(FullWidth, FullHeight)) {
        if (std::chrono::steady_clock::now() > deadline)
            return;
        std::this_thread::sleep_for(20ms);
    }
    // Counted from the moment the size is reached, so a slow resize does not shorten the settling
    // time.
    std::this_thread::sleep_for(3s);
    const Memory memory = memoryOf(program.pid());
    run.rssKb.push_back(memory.rssKb);
    run.pssKb.push_back(memory.pssKb);
}

} // namespace

void measureFullScreenMemory(const StartedProgram &game, const StartedProgram &reference, int runs)
{
    XvfbSession session(std::to_string(FullWidth) + "x" + std::to_string(FullHeight) + "x24");
    StartupRun kriblo, bare;
    for (int run = 0; run < runs; ++run) {
        resizeToTheScreen(session, game.binary, game.title, kriblo);
        resizeToTheScreen(session, reference.binary, reference.title, bare);
    }
    const Summary rssK = summarise(kriblo.rssKb), rssB = summarise(bare.rssKb);
    printRow("RSS resized to 3840 x 2160, " + std::to_string(rssK.count) + " runs each",
             format("%.0f kB", rssK.median), format("%.0f kB", rssB.median),
             format("%+.0f kB", rssK.median - rssB.median));
}
