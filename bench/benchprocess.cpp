// SPDX-License-Identifier: MIT
#include "benchprocess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts child processes, times each up to the first line it sends back and collects its end. A
// run makes a pipe, gives the child the write end as ReportFd, reads lines until the pipe closes,
// then waits for the exit status and peak memory. A step that fails ends the whole benchmark
// through fail(), which uses the stored pid to stop the X server as well.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t xServerPid = 0; // the X server this benchmark started, if any

// The returned pointers lead into storage, which must stay alive and unchanged until the spawn.
// The pointers are taken after the last string is added, since a growing vector moves its strings.
std::vector<char*> childEnvironment(int scale, std::vector<std::string>& storage)
{
    storage.clear();
    for (char** e = environ; *e; ++e) {
        // An inherited factor is dropped, so that it can't compete with the one added below.
        if (std::strncmp(*e, "QT_SCALE_FACTOR=", 16) != 0)
            storage.emplace_back(*e);
    }
    storage.push_back("QT_SCALE_FACTOR=" + std::to_string(scale));
    std::vector<char*> env;
    for (std::string& s : storage)
        env.push_back(s.data());
    env.push_back(nullptr);
    return env;
}

} // namespace

void fail(const std::string& what)
{
    std::fprintf(stderr, "zarnovbench: %s\n", what.c_str());
    if (xServerPid > 0)
        kill(xServerPid, SIGTERM);
    std::exit(1);
}

void setStartedXServer(pid_t pid) { xServerPid = pid; }

std::string selfPath()
{
    char path[4096];
    // readlink writes no terminator; the length it returns marks the end of the path.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        fail("cannot find the benchmark's own executable");
    return std::string(path, size_t(n));
}

std::string siblingPath(const char* name)
{
    const std::string self = selfPath();
    // The slash is kept: "/a/b/bench" gives "/a/b/" and then the name.
    return self.substr(0, self.rfind('/') + 1) + name;
}

std::string findInPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty entry in PATH stands for the current directory.
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

std::string readLine(int fd, int timeoutMs)
{
    std::string line;
    // One deadline for the whole line, so a child that sends single bytes slowly can't extend it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const int left = int(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        pollfd p { fd, POLLIN, 0 };
        if (left <= 0 || poll(&p, 1, left) <= 0)
            return line;
        // Read byte by byte, so that nothing after the newline is taken from the next call. A
        // timeout or a closed pipe returns the part received so far.
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0 || c == '\n')
            return line;
        line += c;
    }
}

pid_t spawnWithReportFd(
    const std::vector<std::string>& args, int scale, int reportWriteFd, bool silent)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> storage;
    std::vector<char*> env = childEnvironment(scale, storage);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (reportWriteFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, reportWriteFd, ReportFd);
    else
        posix_spawn_file_actions_addopen(&actions, ReportFd, "/dev/null", O_WRONLY, 0);
    if (silent) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        fail("cannot start " + args[0] + ": " + std::strerror(error));
    return pid;
}

Run runChild(const std::vector<std::string>& args, int scale, int timeoutMs)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        fail(std::string("pipe: ") + std::strerror(errno));
    const auto start = Clock::now();
    const pid_t pid = spawnWithReportFd(args, scale, fds[1]);
    // While the parent held its own write end, the pipe would never report its end, and reading
    // the remaining lines would run into the timeout.
    close(fds[1]);
    Run run;
    run.report = readLine(fds[0], timeoutMs);
    run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // The rest of the report, if any, comes before the child's end closes the pipe.
    if (!run.report.empty()) {
        for (std::string line = readLine(fds[0], timeoutMs); !line.empty();
             line = readLine(fds[0], timeoutMs))
            run.more.push_back(line);
    }
    close(fds[0]);
    // A child that sent nothing may still be running, and wait4 would then block on it.
    if (run.report.empty())
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        fail(std::string("wait4: ") + std::strerror(errno));
    if (run.report.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string what;
        // Starts at 1 to leave the executable's path out of the message.
        for (size_t i = 1; i < args.size(); ++i)
            what += (i > 1 ? " " : "") + args[i];
        fail("the " + what + " run at scale " + std::to_string(scale) + " failed");
    }
    run.peakKiB = usage.ru_maxrss;
    return run;
}

Run runChild(const char* mode, int scale) { return runChild({ selfPath(), mode }, scale); }
