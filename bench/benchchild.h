// SPDX-License-Identifier: MIT
// The programs the start-up benchmark times, each run as a process of its own: the real
// start-up, or the bare window it is held against, up to the first painted frame; and the same
// two driven by slider steps, or left idle until they settle. Each reports to the runner on the
// descriptor ReportFd and ends at once, so that nothing after the measured moment counts.
#pragma once

#include "benchprocess.h"

// Runs the child that argv[1] names and returns its exit code, or -1 when argv[1] names none.
int runBenchChild(int argc, char** argv);
