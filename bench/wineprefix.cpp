/*
 * Creates a Wine prefix and ends the processes running in one. Processes are recognised by
 * scanning /proc for an exact WINEPREFIX entry, and the scan is repeated whenever the list is
 * needed, since processes come and go. Making a prefix finishes by ending what its set-up left
 * running.
 */
#include "wineprefix.h"

#include "childprocess.h"
#include "xvfbsession.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Entries in environ end in a null byte. Whole entries are compared, so /a/wine does not match
// /a/wine2; a file that cannot be read counts as no match.
bool hasEnvironmentEntry(const std::filesystem::path &process, const std::string &entry)
{
    std::ifstream environ(process / "environ");
    std::string line;
    while (std::getline(environ, line, '\0')) {
        if (line == entry)
            return true;
    }
    return false;
}

void signalAll(const std::vector<pid_t> &processes, int signal)
{
    for (const pid_t pid : processes)
        ::kill(pid, signal);
}

} // namespace

std::vector<pid_t> wineprefixProcesses(const std::string &prefix)
{
    const std::string entry = "WINEPREFIX=" + prefix;
    std::vector<pid_t> result;
    std::error_code error;
    for (const auto &process : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = process.path().filename();
        if (name.find_first_not_of("0123456789") == std::string::npos && hasEnvironmentEntry(process.path(), entry))
            result.push_back(std::stoi(name));
    }
    return result;
}

void endWineprefix(const std::string &prefix)
{
    // A process that has ended shows an empty environment until it is reaped.
    signalAll(wineprefixProcesses(prefix), SIGTERM);
    // Scans again every 100 ms, at most 50 times, so about 5 s pass before whatever is left gets
    // SIGKILL.
    for (int wait = 0; wait < 50 && !wineprefixProcesses(prefix).empty(); ++wait)
        std::this_thread::sleep_for(100ms);
    signalAll(wineprefixProcesses(prefix), SIGKILL);
}

void makeWineprefix(const std::string &loader, const std::string &prefix)
{
    if (std::filesystem::exists(std::filesystem::path(prefix) / "system.reg"))
        return;
    std::printf("Making the Wine prefix %s\n", prefix.c_str());
    XvfbSession session;
    ChildProcess wineboot({loader, "wineboot", "--init"},
                          {{"DISPLAY", session.display()}, {"WINEPREFIX", prefix}, {"WINEDEBUG", "-all"}});
    const std::optional<int> status = wineboot.waitForExit(300s);
    // Done before the status is checked, so that a failed set-up is cleared up too.
    endWineprefix(prefix);
    // An empty optional also differs from 0, so a missing exit status throws as well.
    if (status != 0)
        throw std::runtime_error("wineboot could not make the prefix " + prefix + ": " + wineboot.standardError());
}
