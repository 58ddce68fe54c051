// SPDX-License-Identifier: MIT
// Figures for the costs a user feels: how fast the program shows its first frame, what it
// holds in memory at that frame and once settled, how fast one slider step reaches the screen,
// all against a bare Qt window; how fast every command reaches the screen, against one frame;
// and what the colour arithmetic costs per call. Prints tables; nothing here passes or fails.

#include "benchchild.h"
#include "commandbench.h"
#include "datafilesbench.h"
#include "startupbench.h"

#include "colour/colourmodel.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

struct ColourFigures {
    double rgbNs = 0;
    double rgbAndNameNs = 0;
    long calls = 0;
};

ColourFigures measureColourModel()
{
    volatile std::uint32_t sink = 0;
    constexpr int Rounds = 20;
    long calls = 0;
    auto start = Clock::now();
    for (int round = 0; round < Rounds; ++round) {
        for (int p = PotMin; p <= PotMax; ++p) {
            const TRGB rgb = PotsToRGB(p, (p * 7 + round) % (PotMax + 1), PotMax - p);
            sink = sink + rgb.Color;
            ++calls;
        }
    }
    const double rgbNs
        = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / double(calls);

    start = Clock::now();
    for (int round = 0; round < Rounds; ++round) {
        for (int p = PotMin; p <= PotMax; ++p) {
            const TRGB rgb = PotsToRGB(p, (p * 7 + round) % (PotMax + 1), PotMax - p);
            if (const auto name = FindColorName(rgb))
                sink = sink + std::uint32_t(name->size());
            sink = sink + rgb.Color;
        }
    }
    const double bothNs
        = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / double(calls);
    (void)sink;
    return { rgbNs, bothNs, calls };
}

void printColourTable()
{
    const ColourFigures colour = measureColourModel();
    std::printf("\n%-44s %14s\n", "colour model", "per call");
    std::printf("%-44s %11.1f ns\n", "PotsToRGB", colour.rgbNs);
    std::printf("%-44s %11.1f ns\n", "PotsToRGB + FindColorName", colour.rgbAndNameNs);
    std::printf("%-44s %14ld\n", "  calls each", colour.calls);
}

} // namespace

int main(int argc, char** argv)
{
    const int child = runBenchChild(argc, argv);
    if (child >= 0)
        return child;
    if (argc >= 3 && std::strcmp(argv[1], "--datafile-once") == 0)
        return runDataFileCase(argc, argv, argv[2]);

    // Every run, of both sides, sees the program's own fonts and no others.
    setenv("FONTCONFIG_FILE", ZARNOV_BENCH_FONTCONFIG, 0);
    std::printf("Fonts: %s (FONTCONFIG_FILE)\n\n", std::getenv("FONTCONFIG_FILE"));

    // The timings swing with the machine's load; many pairs keep their median steady.
    int pairs = 41;
    if (argc >= 3 && std::strcmp(argv[1], "--pairs") == 0)
        pairs = std::max(1, std::atoi(argv[2]));
    // Every table's children run on the same window system.
    const BenchDisplay display;
    // The command table alone, N runs per scale: for a change of one command.
    if (argc >= 3 && std::strcmp(argv[1], "--commands") == 0) {
        printCommandTable(std::max(1, std::atoi(argv[2])), 20);
        return 0;
    }
    printStartupTable(pairs, display.description());
    printCommandTable(std::min(pairs, 11), 20);
    printColourTable();
    QCoreApplication app(argc, argv);
    printDataFileTable();
    return 0;
}
