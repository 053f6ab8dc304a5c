/*
 * Each round starts one Running per page, waits for the windows, lets them settle, and reads the
 * counters from /proc before and after one sleep that all the pages share. The process list is
 * gathered afresh for the second reading, so a process started in between is counted too. A round
 * with a missing window adds nothing to any page, so the same index in every page's vectors means
 * the same round and ratios can be taken pairwise.
 */
#include "pagerounds.h"

#include "processfigures.h"
#include "programundertest.h"
#include "xvfbsession.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Chromium's start is busy for a few seconds after its window shows.
constexpr auto SettleTime = 5s;

// Members are destroyed in reverse order, so the browser goes before the X server it is shown on;
// keep the session declared first.
struct Running
{
    std::unique_ptr<XvfbSession> session;
    std::string profile;
    std::unique_ptr<ChildProcess> browser;
};

std::string profileFolder()
{
    char folder[] = "/tmp/kriblo-bench-browser-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so it needs a writable array, not a string
    // literal.
    if (!mkdtemp(folder))
        throw std::runtime_error("cannot make a folder for the browser's profile");
    return folder;
}

pid_t parentOf(const std::filesystem::path &process)
{
    // The name in parentheses may hold spaces; the parent comes two fields after it.
    std::ifstream stat(process / "stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The last parenthesis, as the name may hold one too: "12 (a) b) S 7" gives state S and parent
    // 7.
    const std::size_t nameEnd = line.rfind(')');
    // A process that has ended reads as an empty line; parent 0 then ties it to no process in the
    // list.
    if (nameEnd == std::string::npos)
        return 0;
    char state = 0;
    int parent = 0;
    std::sscanf(line.c_str() + nameEnd + 1, " %c %d", &state, &parent);
    return parent;
}

bool namesFolder(const std::filesystem::path &process, const std::string &folder)
{
    std::ifstream cmdline(process / "cmdline");
    // The arguments are separated by zero bytes, so the whole file goes into one string and the
    // search runs on past them.
    const std::string arguments((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    return arguments.find(folder) != std::string::npos;
}

} // namespace

std::vector<pid_t> browserProcesses(pid_t browser, const std::string &profileFolder)
{
    std::map<pid_t, pid_t> parents;
    std::vector<pid_t> result{browser};
    for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        // Entries of /proc that are not processes, such as "self", would make stoi throw.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = std::stoi(name);
        parents[pid] = parentOf(entry.path());
        if (pid != browser && namesFolder(entry.path(), profileFolder))
            result.push_back(pid);
    }
    // The list grows while it is walked, so it goes by index: push_back may move the elements.
    // With 11 a child of 10 and 12 a child of 11, the pass for 10 adds 11 and the pass for 11 adds
    // 12. The search for duplicates keeps a process from being counted twice when its command line
    // had already put it in.
    for (std::size_t i = 0; i < result.size(); ++i) {
        for (const auto &[pid, parent] : parents) {
            if (parent == result[i] && std::find(result.begin(), result.end(), pid) == result.end())
                result.push_back(pid);
        }
    }
    return result;
}

namespace {

// Every process of one Chromium, then its X server.
std::vector<pid_t> processesOf(const Running &running)
{
    std::vector<pid_t> result = browserProcesses(running.browser->pid(), running.profile);
    result.push_back(running.session->serverPid());
    return result;
}

} // namespace

std::vector<PageCost> measurePages(const std::string &browser, const std::vector<MeasuredPage> &pages, int rounds,
                                   std::chrono::seconds length)
{
    std::vector<PageCost> costs(pages.size());
    for (int round = 0; round < rounds; ++round) {
        std::vector<Running> running(pages.size());
        for (std::size_t turn = 0; turn < pages.size(); ++turn) {
            // With four pages, round 0 starts them as 0, 1, 2, 3 and round 1 as 1, 2, 3, 0;
            // results stay filed under the page's own index.
            const std::size_t i = (turn + std::size_t(round)) % pages.size();
            running[i].session = std::make_unique<XvfbSession>();
            running[i].profile = profileFolder();
            const std::vector<std::string> command =
                chromiumCommand(browser, pages[i].file, "1", QSize(1024, 768), running[i].profile);
            running[i].browser = std::make_unique<ChildProcess>(
                command, std::map<std::string, std::string>{{"DISPLAY", running[i].session->display()}});
        }
        bool allUp = true;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (running[i].session->findWindow(pages[i].title, 30s) == 0) {
                std::fprintf(stderr, "%s never showed its window\n", pages[i].label.c_str());
                allUp = false;
            } else if (!pages[i].keys.empty()) {
                // Pressed before the settling time, so what the keys set off has that time to die
                // down before the first reading.
                running[i].session->key(pages[i].keys);
            }
        }
        if (allUp) {
            std::this_thread::sleep_for(SettleTime);
            std::vector<std::map<pid_t, ProcessCounters>> before;
            for (const Running &entry : running)
                before.push_back(countersOf(processesOf(entry)));
            // The sleep may run over, so the figures are divided by the time that really passed.
            // Half a second of CPU in 20 s gives 2.5 %; work on several cores at once can go above
            // 100.
            const auto start = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(length);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            for (std::size_t i = 0; i < running.size(); ++i) {
                const ProcessCounters used = spent(before[i], countersOf(processesOf(running[i])));
                costs[i].cpuPercent.push_back(100.0 * used.cpuSeconds / seconds);
                costs[i].wakeupsPerSecond.push_back(double(used.wakeups) / seconds);
            }
        }
        for (Running &entry : running) {
            // The browser goes before its profile folder is removed, as it may still be using it.
            // A folder that can't be removed does not end the run.
            entry.browser.reset();
            std::error_code ignored;
            std::filesystem::remove_all(entry.profile, ignored);
        }
    }
    return costs;
}
