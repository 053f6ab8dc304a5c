/*
 * Reads CPU time, blocking waits and memory of processes from /proc. The counters are running
 * totals, so a cost takes two calls of countersOf() with the work between them, and spent()
 * subtracts the first from the second by process id. Files that can't be opened add nothing to the
 * figures.
 */
#include "processfigures.h"

#include <filesystem>
#include <fstream>
#include <string>

ProcessCounters processCounters(pid_t pid)
{
    // Per thread: schedstat counts time on a CPU in nanoseconds, finer than
    // the clock ticks of utime and stime; status counts the blocking waits.
    ProcessCounters counters;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double runNs = 0;
        if (schedstat >> runNs)
            counters.cpuSeconds += runNs / 1e9;
        std::ifstream status(task.path() / "status");
        std::string key;
        // Takes the first word of each line and drops the rest. The whole word is compared, so the
        // line for nonvoluntary switches does not match.
        while (status >> key) {
            if (key == "voluntary_ctxt_switches:") {
                long count = 0;
                status >> count;
                counters.wakeups += count;
            }
            status.ignore(1 << 16, '\n');
        }
    }
    return counters;
}

std::map<pid_t, ProcessCounters> countersOf(const std::vector<pid_t> &pids)
{
    std::map<pid_t, ProcessCounters> counters;
    for (const pid_t pid : pids)
        counters[pid] = processCounters(pid);
    return counters;
}

ProcessCounters spent(const std::map<pid_t, ProcessCounters> &before, const std::map<pid_t, ProcessCounters> &after)
{
    ProcessCounters total;
    // Goes by the later reading, so a process gone by then is left out. With 2.0 s before and 2.5
    // s after for one process, and a new one at 0.3 s, the total is 0.8 s.
    for (const auto &[pid, counters] : after) {
        const auto earlier = before.find(pid);
        total.cpuSeconds += counters.cpuSeconds - (earlier == before.end() ? 0 : earlier->second.cpuSeconds);
        total.wakeups += counters.wakeups - (earlier == before.end() ? 0 : earlier->second.wakeups);
    }
    return total;
}

Memory memoryOf(pid_t pid)
{
    Memory memory;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    std::getline(rollup, key); // the address range of the whole process
    double value = 0;
    std::string unit;
    // Each line is a name, a number and a unit; without the file the loop never runs and both
    // figures stay 0.
    while (rollup >> key >> value >> unit) {
        if (key == "Rss:")
            memory.rssKb = value;
        else if (key == "Pss:")
            memory.pssKb = value;
    }
    return memory;
}
