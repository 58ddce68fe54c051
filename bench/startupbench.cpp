// SPDX-License-Identifier: MIT
#include "startupbench.h"

#include "benchprocess.h"
#include "pairfigures.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One row of the table: the measure, the scale, the pairs' columns and the target.
void printRow(const char* measure, int scale, const Figure& f, const char* unit, double divisor,
    const char* target)
{
    // The target is only printed; nothing here compares the ratios with it.
    std::printf(
        "%-34s %2dx %s %9s\n", measure, scale, pairColumns(f, unit, divisor).c_str(), target);
}

// Instructions to the first frame, counted by callgrind. The counts do not depend on the load,
// so the runs go in parallel.
std::map<std::string, std::vector<double>> countInstructions(
    const std::string& valgrind, int pairs, int scale)
{
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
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
    // Half the cores, but at least one run: 8 cores give 4, while a single core gives 0 and is
    // raised to 1.
    const size_t parallel = size_t(std::max(1L, cores / 2));
    // Children end in any order, so the process id is what leads back to the side a count belongs
    // to.
    std::map<pid_t, std::string> running;
    std::map<std::string, std::vector<double>> counts;
    size_t next = 0;
    while (next < queue.size() || !running.empty()) {
        // Fills the free slots before waiting. The outer loop goes on after the queue is used up,
        // until the last running child has been collected.
        while (next < queue.size() && running.size() < parallel) {
            // Valgrind puts the process id in place of %p, which is how the log is found again
            // below. The profile itself is discarded, as only the total in the log is wanted.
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
        // Waiting for any child can also return one that is not in this map, such as an Xvfb
        // started by BenchDisplay; it is passed over.
        if (it == running.end())
            continue;
        const std::string log = dir + "/" + std::to_string(done) + ".log";
        std::ifstream in(log);
        std::string line;
        double collected = 0;
        while (std::getline(in, line)) {
            const auto at = line.find("Collected : ");
            // The searched text is 12 characters long, so the number starts right behind it:
            // "Collected : 7654321" gives 7654321. Without such a line the value stays 0, which
            // counts as a failure below.
            if (at != std::string::npos)
                collected = std::strtod(line.c_str() + at + 12, nullptr);
        }
        // The folder is removed only after the last run, so the log named in the message has not
        // been deleted by then.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || collected <= 0)
            fail("a callgrind run failed; see " + log);
        // Counts are stored in the order the runs end, so index i is the i-th run of that side to
        // finish, not the i-th started.
        counts[it->second].push_back(collected);
        running.erase(it);
    }
    const std::string clean = "rm -rf '" + dir + "'";
    // The counts are already in memory, so a folder left behind earns a warning and does not end
    // the benchmark.
    if (std::system(clean.c_str()) != 0)
        std::fprintf(stderr, "zarnovbench: could not remove %s\n", dir.c_str());
    return counts;
}

struct Settled {
    Figure rss, anon, file;
};

// Resident memory two seconds after the first frame, both sides in pairs. Memory does not
// depend on the load, and each run idles for those seconds, so the runs go in parallel.
Settled measureSettled(int pairs, int scale)
{
    // Sized before any pointer into them is taken and never grown, so the pointers in jobs stay
    // valid. Each thread writes to its own element, which is why no lock is needed.
    std::vector<Run> bare(static_cast<size_t>(pairs)), zarnov(static_cast<size_t>(pairs));
    // At least two, so that both runs of a pair can share a batch even on one core.
    const size_t parallel = size_t(std::max(2L, sysconf(_SC_NPROCESSORS_ONLN) / 2));
    std::vector<std::pair<const char*, Run*>> jobs;
    for (int i = 0; i < pairs; ++i) {
        jobs.emplace_back("--bare-settled", &bare[size_t(i)]);
        jobs.emplace_back("--zarnov-settled", &zarnov[size_t(i)]);
    }
    // Each batch is joined before the next starts. With 8 cores a batch is 4 jobs, so 11 pairs, or
    // 22 jobs, take 6 batches, the last with 2.
    for (size_t first = 0; first < jobs.size(); first += parallel) {
        std::vector<std::thread> running;
        for (size_t j = first; j < std::min(jobs.size(), first + parallel); ++j)
            running.emplace_back(
                [&jobs, j, scale] { *jobs[j].second = runChild(jobs[j].first, scale); });
        for (std::thread& t : running)
            t.join();
    }
    Settled settled;
    const auto add = [](const Run& run, std::vector<double>& rss, std::vector<double>& anon,
                         std::vector<double>& file) {
        double values[3] = {};
        // The child reports resident, anonymous and file-backed size in this order; a value
        // missing from the report stays 0.
        std::sscanf(run.report.c_str(), "%lf %lf %lf", &values[0], &values[1], &values[2]);
        rss.push_back(values[0]);
        anon.push_back(values[1]);
        file.push_back(values[2]);
    };
    for (int i = 0; i < pairs; ++i) {
        add(bare[size_t(i)], settled.rss.bare, settled.anon.bare, settled.file.bare);
        add(zarnov[size_t(i)], settled.rss.zarnov, settled.anon.zarnov, settled.file.zarnov);
    }
    return settled;
}

} // namespace

BenchDisplay::BenchDisplay()
{
    // The choices are tried in order, and the first that applies ends the constructor. Only the
    // Xvfb branch sets m_xvfb, so the destructor leaves a display it was given alone.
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
        // Set in this process's environment so that children started later inherit it.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        m_description = "Qt's offscreen platform (no display, no Xvfb)";
        return;
    }
    int fds[2];
    // Close-on-exec keeps these descriptors from leaking into other programs started later, where
    // a stray write end would hold the pipe open.
    if (pipe2(fds, O_CLOEXEC) != 0)
        fail("pipe for Xvfb");
    // Large enough for the window at scale 2.
    m_xvfb = spawnWithReportFd({ xvfb, "-displayfd", std::to_string(ReportFd), "-screen", "0",
                                   "2400x1600x24", "-nolisten", "tcp", "-noreset" },
        1, fds[1], true);
    setStartedXServer(m_xvfb);
    // With this copy closed, the Xvfb side holds the write end, so the read below sees the end of
    // the pipe if the server dies early.
    close(fds[1]);
    // With -displayfd the server picks a free display number itself and writes it once it is
    // ready, so this line also serves as the signal to go on.
    const std::string number = readLine(fds[0], 20000);
    close(fds[0]);
    if (number.empty())
        fail("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    m_description = "a private Xvfb on :" + number;
}

BenchDisplay::~BenchDisplay()
{
    // A process id of 0 would make kill() signal this whole process group.
    if (m_xvfb > 0) {
        kill(m_xvfb, SIGTERM);
        // Collects the ended server so that it does not remain as a zombie.
        waitpid(m_xvfb, nullptr, 0);
        setStartedXServer(0);
    }
}

void printStartupTable(int pairs, const std::string& displayDescription)
{
    const std::string valgrind = findInPath("valgrind");
    // Instruction counts hardly vary from run to run, and a run under callgrind is slow.
    const int countedPairs = std::min(pairs, 15);
    // Nor do memory figures, and each settled run idles for two seconds.
    const int settledPairs = std::min(pairs, 11);
    std::printf("Zarnov against a bare Qt window of the same size and menu bar, on %s;\n"
                "%d alternating pairs of runs per timed row, %d per counted row, %d per settled "
                "row;\n"
                "ratio = zarnov / bare, per pair\n\n",
        displayDescription.c_str(), pairs, valgrind.empty() ? 0 : countedPairs, settledPairs);
    std::printf("%-34s %3s %14s %14s   %-18s %9s\n", "measure", "", "zarnov median", "bare median",
        "ratio min/med/max", "target");

    for (const int scale : { 1, 2 }) {
        Figure frame, peak, steps;
        runChild("--bare-frame", scale); // warm the caches of both before counting
        runChild("--zarnov-frame", scale);
        for (int i = 0; i < pairs; ++i) {
            // Swapping the order on every pair spreads slow drifts in load over both sides: pair 0
            // runs bare first, pair 1 zarnov first.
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
            // The step time comes as text in the child's report, not from the run's own ms, which
            // is left unused here.
            steps.bare.push_back(std::strtod((bareFirst ? a : b).report.c_str(), nullptr));
            steps.zarnov.push_back(std::strtod((bareFirst ? b : a).report.c_str(), nullptr));
        }
        printRow("first painted frame", scale, frame, "ms", 1, "<= 1.05");
        if (!valgrind.empty()) {
            auto counts = countInstructions(valgrind, countedPairs, scale);
            // The order follows the members of Figure, zarnov before bare; swapping them would
            // invert the ratios. The keys are the side names used in countInstructions.
            Figure instructions { counts["zarnov"], counts["bare"] };
            printRow("instructions to first frame", scale, instructions, "M", 1e6, "<= 1.25");
        }
        printRow("peak resident size", scale, peak, "MiB", 1024, "<= 1.05");
        // The parallel runs start only after this scale's timed loops are done, so their load
        // cannot disturb those times.
        const Settled settled = measureSettled(settledPairs, scale);
        printRow("settled resident size, 2 s idle", scale, settled.rss, "MiB", 1024, "<= 1.05");
        printRow("  of it anonymous", scale, settled.anon, "MiB", 1024, "");
        printRow("  of it file-backed", scale, settled.file, "MiB", 1024, "");
        printRow("slider step to repainted display", scale, steps, "us", 1, "<= 1.05");
    }
    if (valgrind.empty())
        std::printf("(valgrind not found: no instruction counts)\n");
}
