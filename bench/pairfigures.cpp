// SPDX-License-Identifier: MIT
#include "pairfigures.h"

#include <algorithm>
#include <cstdio>

// Turns paired samples into table text: pairColumns divides each zarnov figure by the bare one at
// the same index, and median sorts its own copy.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // 1, 2, 4 and 9 give (2 + 4) / 2 = 3; an empty list is not allowed.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string pairColumns(const Figure& figure, const char* unit, double divisor)
{
    std::vector<double> ratios;
    // Needs a bare figure for each zarnov one.
    for (size_t i = 0; i < figure.zarnov.size(); ++i)
        ratios.push_back(figure.zarnov[i] / figure.bare[i]);
    char zarnov[32], bare[32], columns[128];
    std::snprintf(zarnov, sizeof zarnov, "%.1f %s", median(figure.zarnov) / divisor, unit);
    std::snprintf(bare, sizeof bare, "%.1f %s", median(figure.bare) / divisor, unit);
    std::snprintf(columns, sizeof columns, "%14s %14s   %4.2f / %4.2f / %4.2f", zarnov, bare,
        *std::min_element(ratios.begin(), ratios.end()), median(ratios),
        *std::max_element(ratios.begin(), ratios.end()));
    return columns;
}
