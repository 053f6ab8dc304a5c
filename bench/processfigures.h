#pragma once

#include <sys/types.h>

// What the kernel counts for a running program, read from /proc.
struct ProcessCounters
{
    double cpuSeconds = 0;  // user and system time
    long wakeups = 0;       // times any of its threads blocked and was woken again
};

ProcessCounters processCounters(pid_t pid);

struct Memory
{
    double rssKb = 0, pssKb = 0;
};

Memory memoryOf(pid_t pid);
