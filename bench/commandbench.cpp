// SPDX-License-Identifier: MIT
#include "commandbench.h"

#include "benchprocess.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the command child several times at each scale and merges the reports into one row per
// command name. Times and paints add up over the runs, while the budget stays as the first report
// gave it. The times are sorted only after the last run, for the median and the worst.
struct Row {
    std::string name;
    double budgetMs = 0;
    long paints = 0; // widgets painted in the timed steps
    std::vector<double> times;
};

// Adds one child's report, "name|budget|paints|time time ...", to the rows, keeping the
// child's order.
void addReport(const Run& run, std::vector<Row>& rows)
{
    for (const std::string& line : run.more) {
        const size_t bar1 = line.find('|');
        const size_t bar2 = line.find('|', bar1 + 1);
        // With no second bar, bar2 + 1 would wrap round to 0 and the search would find the first
        // bar again.
        const size_t bar3 = bar2 == std::string::npos ? bar2 : line.find('|', bar2 + 1);
        if (bar1 == std::string::npos || bar3 == std::string::npos)
            continue;
        const std::string name = line.substr(0, bar1);
        auto row
            = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.name == name; });
        if (row == rows.end()) {
            // strtod stops at the next bar, so the number needs no cutting out.
            rows.push_back({ name, std::strtod(line.c_str() + bar1 + 1, nullptr), 0, {} });
            // push_back may move the rows, so the iterator is taken afresh.
            row = rows.end() - 1;
        }
        row->paints += std::strtol(line.c_str() + bar2 + 1, nullptr, 10);
        std::istringstream times(line.substr(bar3 + 1));
        for (double t = 0; times >> t;)
            row->times.push_back(t);
    }
}

} // namespace

void printCommandTable(int runs, int repetitions)
{
    const std::string child = siblingPath("zarnovcommands");
    std::printf("\nEvery command from its event to the repainted and flushed window;\n"
                "%d runs of the program per scale, each giving every command %d times\n"
                "(the first F1 once per run); paints = widgets painted per time\n\n",
        runs, repetitions);
    std::printf("%-38s %3s %12s %12s %6s %7s   %s\n", "command", "", "median", "worst", "times",
        "paints", "budget");
    for (const int scale : { 1, 2 }) {
        std::vector<Row> rows;
        for (int i = 0; i < runs; ++i)
            addReport(runChild({ child, std::to_string(repetitions) }, scale), rows);
        for (Row& row : rows) {
            std::sort(row.times.begin(), row.times.end());
            const size_t n = row.times.size();
            if (n == 0)
                continue;
            // An even count has no middle element: 1, 2, 4 and 9 ms give (2 + 4) / 2 = 3 ms, with
            // 9 ms as the worst.
            const double median
                = n % 2 ? row.times[n / 2] : (row.times[n / 2 - 1] + row.times[n / 2]) / 2;
            // Paints are averaged over the times: 30 paints in 20 times print as 1.5.
            std::printf("%-38s %2dx %9.2f ms %9.2f ms %6zu %7.1f   <= %.1f ms\n", row.name.c_str(),
                scale, median, row.times.back(), n, double(row.paints) / double(n), row.budgetMs);
        }
    }
}
