/*
 * Measures what several programs cost to run at the same time, in CPU, wakeups, drawn pixels and
 * system calls. A round starts them, waits for their windows and lets them settle, then reads
 * process counters before and after one shared sleep and turns the differences into one value per
 * program. Values are stored by a program's place in the list, whatever its turn to start. perf
 * counts system calls only after the timed stretch of the last round, so its tracing stays out of
 * that round's CPU figures.
 */
#include "costrounds.h"

#include "damagecounter.h"
#include "kriblowindow.h"
#include "processfigures.h"
#include "statistics.h"
#include "wineprefix.h"

#include <QElapsedTimer>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr double FramesPerSecond = 1000.0 / 40;
constexpr auto SettleTime = 2s;
// Wine's services are still starting after its window shows.
constexpr auto WineSettleTime = 5s;
constexpr auto SyscallTime = 5s;

struct Running
{
    // Ends the prefix before the members go; they are then destroyed in reverse order, process
    // before session. With this destructor and its unique_ptr members a Running can be neither
    // moved nor copied, so a vector of them must be made at full size.
    ~Running()
    {
        if (!wineprefix.empty())
            endWineprefix(wineprefix);
    }

    std::unique_ptr<XvfbSession> session;
    std::unique_ptr<ChildProcess> process;
    std::string wineprefix;
    unsigned long window = 0;
};

// The program's processes, which are its own but for one under Wine.
std::vector<pid_t> processesOf(const Running &running)
{
    return running.wineprefix.empty() ? std::vector<pid_t>{running.process->pid()}
                                      : wineprefixProcesses(running.wineprefix);
}

// System calls per frame over a few seconds, counted by the kernel through
// perf, with every program counted at once.
void countSyscalls(std::vector<Running> &running, std::vector<ProgramCost> &costs)
{
    std::vector<std::unique_ptr<ChildProcess>> counters;
    std::vector<std::string> outputs;
    for (std::size_t i = 0; i < running.size(); ++i) {
        outputs.push_back(std::filesystem::temp_directory_path() / ("kriblo-bench-syscalls-" + std::to_string(i)));
        counters.push_back(std::make_unique<ChildProcess>(std::vector<std::string>{
            "perf", "stat", "-x,", "-e", "raw_syscalls:sys_enter", "-o", outputs.back(), "-p",
            std::to_string(running[i].process->pid()), "--", "sleep", std::to_string(SyscallTime.count())}));
    }
    for (std::size_t i = 0; i < running.size(); ++i) {
        // perf runs as long as its 5 s sleep and gets 10 s more to finish. After a timeout or a
        // non-zero exit the output is not read and the figure stays -1.
        const std::optional<int> status = counters[i]->waitForExit(SyscallTime + 10s);
        std::ifstream output(outputs[i]);
        std::string line;
        while (status == 0 && std::getline(output, line)) {
            // With -x, the count is the first field and stod stops at the comma; a line that does
            // not begin with a digit is passed over. 2500 calls in 5 s are 2500 / (5 * 25) = 20
            // per frame.
            if (line.find("raw_syscalls:sys_enter") != std::string::npos && std::isdigit(line[0]))
                costs[i].syscallsPerFrame = std::stod(line) / (double(SyscallTime.count()) * FramesPerSecond);
        }
        std::filesystem::remove(outputs[i]);
    }
}

} // namespace

std::vector<ProgramCost> measureCost(const std::vector<MeasuredProgram> &programs, int rounds,
                                     std::chrono::seconds length)
{
    std::vector<ProgramCost> costs(programs.size());
    for (int round = 0; round < rounds; ++round) {
        std::vector<Running> running(programs.size());
        for (auto &entry : running)
            entry.session = std::make_unique<XvfbSession>();
        // One wait serves the whole round, so a single Wine program raises it to 5 s for all.
        auto settleTime = SettleTime;
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            // Three programs start in the order 0 1 2 in round 0, 1 2 0 in round 1 and 2 0 1 in
            // round 2.
            const std::size_t i = (turn + std::size_t(round)) % programs.size();
            std::map<std::string, std::string> environment = displayEnvironment(*running[i].session);
            if (!programs[i].wineprefix.empty()) {
                environment.insert({{"WINEPREFIX", programs[i].wineprefix}, {"WINEDEBUG", "-all"}});
                // Set before the process is started, so that the destructor ends the prefix even
                // if the start throws.
                running[i].wineprefix = programs[i].wineprefix;
                settleTime = WineSettleTime;
            }
            running[i].process = std::make_unique<ChildProcess>(programs[i].command, environment);
        }
        bool allUp = true;
        for (std::size_t i = 0; i < programs.size(); ++i) {
            running[i].window = running[i].session->findWindow(programs[i].title, FirstShowTimeout);
            if (running[i].window == 0) {
                std::fprintf(stderr, "%s never showed its window: %s\n", programs[i].label.c_str(),
                             running[i].process->standardError().c_str());
                allUp = false;
            }
        }
        // One missing window drops the round for all programs, which keeps their CPU lists paired
        // by index. The lists can then be shorter than the number of rounds.
        if (!allUp)
            continue;
        std::this_thread::sleep_for(settleTime);

        std::vector<std::unique_ptr<DamageCounter>> damage;
        std::vector<std::map<pid_t, ProcessCounters>> before;
        std::vector<ProcessCounters> serverBefore;
        for (auto &entry : running) {
            damage.push_back(std::make_unique<DamageCounter>(entry.session->display(), entry.window));
            before.push_back(countersOf(processesOf(entry)));
            serverBefore.push_back(processCounters(entry.session->serverPid()));
        }
        QElapsedTimer wall;
        wall.start();
        std::this_thread::sleep_for(length);
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        for (std::size_t i = 0; i < running.size(); ++i) {
            // The processes are listed afresh, as a prefix may have gained or lost some during the
            // sleep.
            const ProcessCounters used = spent(before[i], countersOf(processesOf(running[i])));
            const ProcessCounters serverAfter = processCounters(running[i].session->serverPid());
            const double programSeconds = used.cpuSeconds;
            const double serverSeconds = serverAfter.cpuSeconds - serverBefore[i].cpuSeconds;
            // With 0.5 s used by the program and 0.25 s by its server over 10 s, this is 5 % and
            // the sum below 7.5 %.
            costs[i].programCpuPercent.push_back(100.0 * programSeconds / seconds);
            costs[i].cpuPercent.push_back(100.0 * (programSeconds + serverSeconds) / seconds);
            costs[i].wakeupsPerSecond.push_back(
                double(used.wakeups + serverAfter.wakeups - serverBefore[i].wakeups) / seconds);
            // 60500 pixels over 10 s are 60500 / 250 = 242 per frame, or two 11 x 11 squares. If
            // damage cannot be counted, no value is added rather than a misleading zero.
            if (damage[i]->isCounting())
                costs[i].damagedPerFrame.push_back(double(damage[i]->area()) / (seconds * FramesPerSecond));
        }
        // Stops the counting threads and closes their X connections before perf starts.
        damage.clear();
        if (round == rounds - 1)
            countSyscalls(running, costs);
    }
    return costs;
}

void printBesideTheOther(const ProgramCost &ours, const ProgramCost &theirs)
{
    std::printf("\nRound by round, CPU in %% of a core:\n");
    printRounds("this build, with X", ours.cpuPercent);
    printRounds("the other build, with X", theirs.cpuPercent);
    printRounds("this build alone", ours.programCpuPercent);
    printRounds("the other build alone", theirs.programCpuPercent);
    std::printf("\nThe other build cost more in %d of %zu rounds with its X server, in %d alone.\n",
                roundsCostlier(theirs.cpuPercent, ours.cpuPercent), ours.cpuPercent.size(),
                roundsCostlier(theirs.programCpuPercent, ours.programCpuPercent));
}
