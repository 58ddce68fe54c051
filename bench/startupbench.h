// SPDX-License-Identifier: MIT
// The circuit window against a bare Qt window of the same size and menu bar, both started as
// processes of their own in alternating runs, at scale 1 and 2: time and instructions to the
// first painted frame, peak resident size, resident size once settled, and one slider step to
// the repainted display.
#pragma once

#include <string>

#include <sys/types.h>

// A window system for the benchmark's children while it lives: the display given, else a
// private Xvfb it starts and stops, else Qt's offscreen platform.
class BenchDisplay {
public:
    BenchDisplay();
    ~BenchDisplay();
    BenchDisplay(const BenchDisplay&) = delete;
    BenchDisplay& operator=(const BenchDisplay&) = delete;
    const std::string& description() const { return m_description; }

private:
    pid_t m_xvfb = 0;
    std::string m_description;
};

// Prints the table; `pairs` is the number of runs of each side per timed figure and scale,
// and at most 15 of them are counted under callgrind.
void printStartupTable(int pairs, const std::string& displayDescription);
