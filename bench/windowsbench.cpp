// SPDX-License-Identifier: MIT
// The Windows row of the start-up figures: the circuit window against the bare window of the
// same size and menu bar, each started as a Windows process of its own by this program, in
// alternating pairs, on the Windows platform plugin. Under Wine only the ratios mean anything:
// Wine's own start and its memory are in both sides alike. Prints rows; passes or fails nothing.
// Usage: zarnovwinbench [--pairs N]; started in a folder that holds the run-time files.
#include "afterfirstframe.h"
#include "app/language.h"
#include "app/messages.h"
#include "barewindow.h"
#include "circuit/rgbled.h"
#include "pairfigures.h"
#include "startup.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

#include <psapi.h>

namespace {

// What a child holds at the moment it reports: its peak and its current working set in KiB, as
// Windows counts them for every process alike (Wine counts no private bytes).
[[noreturn]] void reportAndExit()
{
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    char line[96];
    const int size = std::snprintf(line, sizeof line, "%llu %llu\n",
        static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024),
        static_cast<unsigned long long>(memory.WorkingSetSize / 1024));
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, DWORD(size), &written, nullptr);
    // Nothing after the measured moment counts, the exit included.
    TerminateProcess(GetCurrentProcess(), 0);
    std::abort();
}

constexpr int SettleMs = 2000;

// The child: the real start-up or the bare window, up to its first frame or two seconds after.
int runChild(int argc, char** argv, bool zarnov, bool settled)
{
    // Real failures show.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarnov"));
    const auto report = [settled] {
        if (settled)
            QTimer::singleShot(SettleMs, qApp, [] { reportAndExit(); });
        else
            reportAndExit();
    };
    if (zarnov) {
        setMessageSink([](const Message& message) {
            std::fprintf(stderr, "zarnovwinbench: %s: %s\n", qPrintable(message.caption),
                qPrintable(message.text));
        });
        setLanguage(languageFor(QLocale::system().uiLanguages()));
        const ZarnovWindows windows = startZarnov();
        AfterFirstFrame done(windows.main.get(), report);
        return QApplication::exec();
    }
    BareWindow window;
    window.show();
    AfterFirstFrame done(&window, report);
    return QApplication::exec();
}

struct Sample {
    double ms = 0; // from CreateProcess to the report
    double peakKiB = 0;
    double workingKiB = 0;
};

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "zarnovwinbench: %s (error %lu)\n", what, GetLastError());
    std::exit(1);
}

double now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return double(counter.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

// One child, started with its report on a pipe; a child that sends nothing in two minutes ends
// the benchmark.
Sample runOnce(const char* mode)
{
    SECURITY_ATTRIBUTES inherit = { sizeof inherit, nullptr, TRUE };
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        fail("no pipe");
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    wchar_t self[MAX_PATH * 4];
    GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
    std::wstring command = L"\"" + std::wstring(self) + L"\" ";
    for (const char* c = mode; *c; ++c)
        command.push_back(wchar_t(*c));
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    const double started = now();
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
            &startup, &process))
        fail("cannot start a child");
    CloseHandle(writeEnd);
    std::string line;
    char buffer[128];
    while (line.find('\n') == std::string::npos) {
        DWORD available = 0;
        if (!PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr))
            fail("a child ended without its report");
        if (available == 0) {
            if (now() - started > 120000)
                fail("a child sent no report within two minutes");
            Sleep(1);
            continue;
        }
        DWORD got = 0;
        if (!ReadFile(readEnd, buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr))
            fail("cannot read a child's report");
        line.append(buffer, got);
    }
    Sample sample;
    sample.ms = now() - started;
    std::sscanf(line.c_str(), "%lf %lf", &sample.peakKiB, &sample.workingKiB);
    WaitForSingleObject(process.hProcess, 30000);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(readEnd);
    return sample;
}

// One row, as in the Linux table.
void printRow(const char* measure, const Figure& f, const char* unit, double divisor)
{
    std::printf("%-34s %s\n", measure, pairColumns(f, unit, divisor).c_str());
}

int runBenchmark(int pairs)
{
    const int settledPairs = std::min(pairs, 11);
    std::printf("\nUnder Wine, on the Windows platform plugin: zarnov against the bare window;\n"
                "%d alternating pairs per timed row, %d per settled row; ratio = zarnov / bare\n\n",
        pairs, settledPairs);
    std::printf("%-34s %14s %14s   %-18s\n", "measure", "zarnov median", "bare median",
        "ratio min/med/max");
    std::fflush(stdout);
    // The first start of each fills Wine's and the file system's caches.
    runOnce("--bare-frame");
    runOnce("--zarnov-frame");
    Figure frame, peak;
    for (int i = 0; i < pairs; ++i) {
        const bool bareFirst = i % 2 == 0;
        const Sample a = runOnce(bareFirst ? "--bare-frame" : "--zarnov-frame");
        const Sample b = runOnce(bareFirst ? "--zarnov-frame" : "--bare-frame");
        const Sample& bare = bareFirst ? a : b;
        const Sample& zarnov = bareFirst ? b : a;
        frame.bare.push_back(bare.ms);
        frame.zarnov.push_back(zarnov.ms);
        peak.bare.push_back(bare.peakKiB);
        peak.zarnov.push_back(zarnov.peakKiB);
    }
    // Each settled run idles, so a few run at once.
    std::vector<Sample> bare(static_cast<size_t>(settledPairs));
    std::vector<Sample> zarnov(static_cast<size_t>(settledPairs));
    for (int first = 0; first < settledPairs; first += 2) {
        std::vector<std::thread> running;
        for (int i = first; i < std::min(settledPairs, first + 2); ++i) {
            running.emplace_back([&bare, i] { bare[size_t(i)] = runOnce("--bare-settled"); });
            running.emplace_back([&zarnov, i] { zarnov[size_t(i)] = runOnce("--zarnov-settled"); });
        }
        for (std::thread& thread : running)
            thread.join();
    }
    Figure settled;
    for (int i = 0; i < settledPairs; ++i) {
        settled.bare.push_back(bare[size_t(i)].workingKiB);
        settled.zarnov.push_back(zarnov[size_t(i)].workingKiB);
    }
    printRow("first painted frame", frame, "ms", 1);
    printRow("peak working set", peak, "MiB", 1024);
    printRow("settled working set, 2 s idle", settled, "MiB", 1024);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    struct Mode {
        const char* flag;
        bool zarnov;
        bool settled;
    };
    static constexpr Mode modes[] = {
        { "--zarnov-frame", true, false },
        { "--bare-frame", false, false },
        { "--zarnov-settled", true, true },
        { "--bare-settled", false, true },
    };
    if (argc >= 2) {
        for (const Mode& mode : modes) {
            if (std::strcmp(argv[1], mode.flag) == 0)
                return runChild(argc, argv, mode.zarnov, mode.settled);
        }
    }
    int pairs = 21;
    if (argc >= 3 && std::strcmp(argv[1], "--pairs") == 0)
        pairs = std::max(1, std::atoi(argv[2]));
    return runBenchmark(pairs);
}
