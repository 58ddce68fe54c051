// SPDX-License-Identifier: MIT
#include "startupbench.h"

#include "benchchild.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t xvfbPid = 0; // the X server this benchmark started, if any

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "zarnovbench: %s\n", what.c_str());
    if (xvfbPid > 0)
        kill(xvfbPid, SIGTERM);
    std::exit(1);
}

// The benchmark's own executable; valgrind needs its real path, not /proc/self/exe.
std::string selfPath()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        fail("cannot find the benchmark's own executable");
    return std::string(path, size_t(n));
}

std::string findInPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// Reads one line from fd, giving up after timeoutMs; empty when nothing came.
std::string readLine(int fd, int timeoutMs)
{
    std::string line;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const int left = int(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        pollfd p { fd, POLLIN, 0 };
        if (left <= 0 || poll(&p, 1, left) <= 0)
            return line;
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0 || c == '\n')
            return line;
        line += c;
    }
}

std::vector<char*> childEnvironment(int scale, std::vector<std::string>& storage)
{
    storage.clear();
    for (char** e = environ; *e; ++e) {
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

// Starts args with the report descriptor set up, and optionally its output silenced.
pid_t spawnWithReportFd(
    const std::vector<std::string>& args, int scale, int reportWriteFd, bool silent = false)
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

struct Run {
    double ms = 0; // from the start of the process to its report
    long peakKiB = 0;
    std::string report;
};

// One timed run of a child: started, its report awaited, its end collected.
Run runChild(const char* mode, int scale)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        fail(std::string("pipe: ") + std::strerror(errno));
    const auto start = Clock::now();
    const pid_t pid = spawnWithReportFd({ selfPath(), mode }, scale, fds[1]);
    close(fds[1]);
    Run run;
    run.report = readLine(fds[0], 120000);
    run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    close(fds[0]);
    if (run.report.empty())
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        fail(std::string("wait4: ") + std::strerror(errno));
    if (run.report.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(std::string("the ") + mode + " run at scale " + std::to_string(scale) + " failed");
    run.peakKiB = usage.ru_maxrss;
    return run;
}

struct Figure {
    std::vector<double> zarnov, bare;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One row: the medians of both sides in `unit` (the figures divided by `divisor`), and the
// spread of the per-pair ratios.
void printRow(const char* measure, int scale, const Figure& f, const char* unit, double divisor,
    const char* target)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < f.zarnov.size(); ++i)
        ratios.push_back(f.zarnov[i] / f.bare[i]);
    char zarnov[32], bare[32];
    std::snprintf(zarnov, sizeof zarnov, "%.1f %s", median(f.zarnov) / divisor, unit);
    std::snprintf(bare, sizeof bare, "%.1f %s", median(f.bare) / divisor, unit);
    std::printf("%-34s %2dx %14s %14s   %4.2f / %4.2f / %4.2f %9s\n", measure, scale, zarnov, bare,
        *std::min_element(ratios.begin(), ratios.end()), median(ratios),
        *std::max_element(ratios.begin(), ratios.end()), target);
}

// Instructions to the first frame, counted by callgrind. The counts do not depend on the load,
// so the runs go in parallel.
std::map<std::string, std::vector<double>> countInstructions(
    const std::string& valgrind, int pairs, int scale)
{
    char dirTemplate[] = "/tmp/zarnovbench-XXXXXX";
    if (!mkdtemp(dirTemplate))
        fail("no temporary folder for callgrind");
    const std::string dir = dirTemplate;
    struct Job {
        std::string side;
        pid_t pid;
    };
    std::vector<std::pair<std::string, const char*>> queue;
    for (int i = 0; i < pairs; ++i) {
        queue.emplace_back("bare", "--bare-frame");
        queue.emplace_back("zarnov", "--zarnov-frame");
    }
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    const size_t parallel = size_t(std::max(1L, cores / 2));
    std::map<pid_t, std::string> running;
    std::map<std::string, std::vector<double>> counts;
    size_t next = 0;
    while (next < queue.size() || !running.empty()) {
        while (next < queue.size() && running.size() < parallel) {
            const pid_t pid = spawnWithReportFd(
                { valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null",
                    "--log-file=" + dir + "/%p.log", selfPath(), queue[next].second },
                scale, -1);
            running[pid] = queue[next].first;
            ++next;
        }
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        const auto it = running.find(done);
        if (it == running.end())
            continue;
        const std::string log = dir + "/" + std::to_string(done) + ".log";
        std::ifstream in(log);
        std::string line;
        double collected = 0;
        while (std::getline(in, line)) {
            const auto at = line.find("Collected : ");
            if (at != std::string::npos)
                collected = std::strtod(line.c_str() + at + 12, nullptr);
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || collected <= 0)
            fail("a callgrind run failed; see " + log);
        counts[it->second].push_back(collected);
        running.erase(it);
    }
    const std::string clean = "rm -rf '" + dir + "'";
    if (std::system(clean.c_str()) != 0)
        std::fprintf(stderr, "zarnovbench: could not remove %s\n", dir.c_str());
    return counts;
}

} // namespace

BenchDisplay::BenchDisplay()
{
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("WAYLAND_DISPLAY")) {
        m_description = "the given platform";
        return;
    }
    if (const char* display = std::getenv("DISPLAY")) {
        m_description = std::string("X display ") + display;
        return;
    }
    const std::string xvfb = findInPath("Xvfb");
    if (xvfb.empty()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        m_description = "Qt's offscreen platform (no display, no Xvfb)";
        return;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        fail("pipe for Xvfb");
    // Large enough for the window at scale 2.
    m_xvfb = spawnWithReportFd({ xvfb, "-displayfd", std::to_string(ReportFd), "-screen", "0",
                                   "2400x1600x24", "-nolisten", "tcp" },
        1, fds[1], true);
    xvfbPid = m_xvfb;
    close(fds[1]);
    const std::string number = readLine(fds[0], 20000);
    close(fds[0]);
    if (number.empty())
        fail("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    m_description = "a private Xvfb on :" + number;
}

BenchDisplay::~BenchDisplay()
{
    if (m_xvfb > 0) {
        kill(m_xvfb, SIGTERM);
        waitpid(m_xvfb, nullptr, 0);
        xvfbPid = 0;
    }
}

void printStartupTable(int pairs, const std::string& displayDescription)
{
    const std::string valgrind = findInPath("valgrind");
    // Instruction counts hardly vary from run to run, and a run under callgrind is slow.
    const int countedPairs = std::min(pairs, 15);
    std::printf("Zarnov against a bare Qt window of the same size and menu bar, on %s;\n"
                "%d alternating pairs of runs per timed row, %d per counted row;\n"
                "ratio = zarnov / bare, per pair\n\n",
        displayDescription.c_str(), pairs, valgrind.empty() ? 0 : countedPairs);
    std::printf("%-34s %3s %14s %14s   %-18s %9s\n", "measure", "", "zarnov median", "bare median",
        "ratio min/med/max", "target");

    for (const int scale : { 1, 2 }) {
        Figure frame, peak, steps;
        runChild("--bare-frame", scale); // warm the caches of both before counting
        runChild("--zarnov-frame", scale);
        for (int i = 0; i < pairs; ++i) {
            const bool bareFirst = i % 2 == 0;
            const Run a = runChild(bareFirst ? "--bare-frame" : "--zarnov-frame", scale);
            const Run b = runChild(bareFirst ? "--zarnov-frame" : "--bare-frame", scale);
            const Run& bare = bareFirst ? a : b;
            const Run& zarnov = bareFirst ? b : a;
            frame.bare.push_back(bare.ms);
            frame.zarnov.push_back(zarnov.ms);
            peak.bare.push_back(double(bare.peakKiB));
            peak.zarnov.push_back(double(zarnov.peakKiB));
        }
        for (int i = 0; i < pairs; ++i) {
            const bool bareFirst = i % 2 == 0;
            const Run a = runChild(bareFirst ? "--bare-steps" : "--zarnov-steps", scale);
            const Run b = runChild(bareFirst ? "--zarnov-steps" : "--bare-steps", scale);
            steps.bare.push_back(std::strtod((bareFirst ? a : b).report.c_str(), nullptr));
            steps.zarnov.push_back(std::strtod((bareFirst ? b : a).report.c_str(), nullptr));
        }
        printRow("first painted frame", scale, frame, "ms", 1, "<= 1.10");
        if (!valgrind.empty()) {
            auto counts = countInstructions(valgrind, countedPairs, scale);
            Figure instructions { counts["zarnov"], counts["bare"] };
            printRow("instructions to first frame", scale, instructions, "M", 1e6, "<= 1.35");
        }
        printRow("peak resident size", scale, peak, "MiB", 1024, "<= 1.10");
        printRow("slider step to repainted display", scale, steps, "us", 1, "<= 1.05");
    }
    if (valgrind.empty())
        std::printf("(valgrind not found: no instruction counts)\n");
}
