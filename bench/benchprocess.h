// SPDX-License-Identifier: MIT
// Starting the benchmark's children and hearing back from them: each is a process of its own
// that writes its report to the descriptor ReportFd.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

constexpr int ReportFd = 3;

// Says what went wrong, stops the X server the benchmark started, and ends the benchmark.
[[noreturn]] void fail(const std::string& what);
// Remembered so that fail() can stop it.
void setStartedXServer(pid_t pid);

// The benchmark's own executable; valgrind needs its real path, not /proc/self/exe.
std::string selfPath();
// An executable built beside the benchmark's own.
std::string siblingPath(const char* name);
std::string findInPath(const char* program);

// Reads one line from fd, giving up after timeoutMs; empty when nothing came.
std::string readLine(int fd, int timeoutMs);

// Starts args at the given scale with the report descriptor set up (or /dev/null where
// reportWriteFd is -1), and optionally its output silenced.
pid_t spawnWithReportFd(
    const std::vector<std::string>& args, int scale, int reportWriteFd, bool silent = false);

struct Run {
    double ms = 0; // from the start of the process to the first line of its report
    long peakKiB = 0;
    std::string report; // the first line
    std::vector<std::string> more; // the lines after it, up to the child's end
};

// One run of a child: started, its report awaited, its end collected. A child that fails or
// sends nothing ends the benchmark.
Run runChild(const std::vector<std::string>& args, int scale, int timeoutMs = 120000);
// The benchmark's own executable run with one mode.
Run runChild(const char* mode, int scale);
