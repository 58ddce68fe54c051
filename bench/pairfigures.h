// SPDX-License-Identifier: MIT
// The figures of alternating pairs of processes, the program's and the bare window's, and the
// columns every table prints of them.
#pragma once

#include <string>
#include <vector>

struct Figure {
    std::vector<double> zarnov, bare;
};

double median(std::vector<double> values);

// The medians of both sides in `unit` (the figures divided by `divisor`), and the spread of the
// per-pair ratios zarnov / bare: "ZARNOV BARE   MIN / MEDIAN / MAX".
std::string pairColumns(const Figure& figure, const char* unit, double divisor);
