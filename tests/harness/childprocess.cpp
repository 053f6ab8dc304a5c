/*
 * Runs a program as a child with stderr sent to a temporary file, and polls for its end without
 * blocking. running() is where a child's end is noticed: it hands the wait status to reap(), and
 * waitForExit() and kill() both go through it. The destructor ends the child before removing the
 * file.
 */
#include "childprocess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

ChildProcess::ChildProcess(const std::vector<std::string> &command,
                           const std::map<std::string, std::string> &environment)
{
    char path[] = "/tmp/kriblo-stderr-XXXXXX";
    const int stderrFile = mkstemp(path);
    if (stderrFile < 0)
        throw std::runtime_error("cannot make a file for stderr");
    m_stderrPath = path;

    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        dup2(stderrFile, STDERR_FILENO);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        for (const auto &[name, value] : environment) {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        // The pointers borrow from command, and execvp needs the closing null.
        std::vector<char *> argv;
        for (const std::string &word : command)
            argv.push_back(const_cast<char *>(word.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only if execvp fails; _exit skips the parent's exit handlers and buffered output
        // copied by fork.
        _exit(127);
    }
    close(stderrFile);
}

ChildProcess::~ChildProcess()
{
    kill();
    unlink(m_stderrPath.c_str());
}

bool ChildProcess::running()
{
    // A reaped pid may be given to another process, so it is not waited for or signalled again.
    if (m_exitStatus || m_signal)
        return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        reap(status);
        return false;
    }
    return true;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Also empty after death by a signal, not just after a timeout.
    return m_exitStatus;
}

std::string ChildProcess::standardError() const
{
    std::ifstream file(m_stderrPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void ChildProcess::kill()
{
    if (!running())
        return;
    ::kill(m_pid, SIGTERM);
    // SIGTERM's usual death leaves no exit status, so m_signal tells it from a timeout.
    if (!waitForExit(std::chrono::seconds(5)) && !m_signal) {
        ::kill(m_pid, SIGKILL);
        waitForExit(std::chrono::seconds(5));
    }
}

void ChildProcess::reap(int status)
{
    // At most one field is set: exit(3) stores 3 in m_exitStatus, while SIGKILL stores 9 in
    // m_signal.
    if (WIFEXITED(status))
        m_exitStatus = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        m_signal = WTERMSIG(status);
}

std::string commandOutput(const std::string &command)
{
    FILE *pipe = popen(command.c_str(), "r");
    // A failed popen looks the same as a command that printed nothing.
    if (!pipe)
        return {};
    std::string output;
    char buffer[256];
    // Appending by count keeps zero bytes; a read of 0 ends the loop.
    while (const size_t read = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, read);
    pclose(pipe);
    return output;
}
