#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A program started for a test, with its stderr kept in a file.
class ChildProcess
{
public:
    // Environment entries given here replace the test's own; an empty value unsets one.
    ChildProcess(const std::vector<std::string> &command,
                 const std::map<std::string, std::string> &environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t pid() const { return m_pid; }
    bool running();
    // The exit status, or nothing if it is still running after the wait.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    // Killed by a signal: the signal's number.
    std::optional<int> terminatingSignal() const { return m_signal; }
    std::string standardError() const;
    void kill();

private:
    void reap(int status);

    pid_t m_pid = -1;
    std::string m_stderrPath;
    std::optional<int> m_exitStatus;
    std::optional<int> m_signal;
};

// Runs a command to its end and returns what it printed on stdout.
std::string commandOutput(const std::string &command);
