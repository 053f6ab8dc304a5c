#pragma once

#include <sys/types.h>

#include <map>
#include <vector>

// What the kernel counts for a running program, read from /proc.
struct ProcessCounters
{
    double cpuSeconds = 0;  // user and system time
    long wakeups = 0;       // times any of its threads blocked and was woken again
};

ProcessCounters processCounters(pid_t pid);

// Each process's counters, read at one moment.
std::map<pid_t, ProcessCounters> countersOf(const std::vector<pid_t> &pids);
// What the processes spent between two readings; one that came in between
// counts from its start.
ProcessCounters spent(const std::map<pid_t, ProcessCounters> &before, const std::map<pid_t, ProcessCounters> &after);

struct Memory
{
    double rssKb = 0, pssKb = 0;
};

Memory memoryOf(pid_t pid);
