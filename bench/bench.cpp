// SPDX-License-Identifier: MIT
// Figures for the three costs a user feels: how fast the program starts, how fast one slider
// step reaches the screen, and what the colour arithmetic costs per call. Prints one table;
// nothing here passes or fails.

#include "datafilesbench.h"

#include "app/designpixels.h"
#include "app/messages.h"
#include "circuit/rgbled.h"
#include "circuit/shapewidget.h"
#include "colour/colourmodel.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Ends the event loop once the watched top-level window has painted its first frame: the
// zero timer runs after the whole repaint, children and flush included.
class FirstFrameQuit : public QObject {
public:
    explicit FirstFrameQuit(QWidget* window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_seen = false;
};

// The child runs' own chatter (no runtime directory, hints the platform ignores) would bury
// the table; real failures still show.
void quietChild()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
}

// A missing data file must not block a benchmark run behind a modal box.
void reportMessagesOnStderr()
{
    setMessageSink([](const Message& message) {
        std::fprintf(
            stderr, "zarnovbench: %s: %s\n", qPrintable(message.caption), qPrintable(message.text));
    });
}

int runZarnovOnce(int argc, char** argv)
{
    quietChild();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarnov"));
    reportMessagesOnStderr();
    const ZarnovWindows windows = startZarnov();
    FirstFrameQuit quit(windows.main.get());
    return QApplication::exec();
}

// The yardstick: a window of the same size with the same menu bar and nothing else.
int runBareOnce(int argc, char** argv)
{
    quietChild();
    QApplication app(argc, argv);
    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    QMenu* simulation = bar->addMenu(QStringLiteral("Simulation"));
    for (const char* text :
        { "Reset all off", "Reset all on", "Reset red", "Reset green", "Reset blue", "Exit" })
        simulation->addAction(QString::fromLatin1(text));
    QMenu* options = bar->addMenu(QStringLiteral("Options"));
    QMenu* type = options->addMenu(QStringLiteral("RGB LED type"));
    for (const char* text : { "Common cathode", "Common anode" })
        type->addAction(QString::fromLatin1(text))->setCheckable(true);
    QMenu* values = options->addMenu(QStringLiteral("RGB values display"));
    for (const char* text : { "Decimal", "Hexadecimal" })
        values->addAction(QString::fromLatin1(text))->setCheckable(true);
    options->addAction(QStringLiteral("Disable LED brightness"))->setCheckable(true);
    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
    window.move(dp(259), dp(58));
    window.resize(dp(1212), dp(815) + bar->sizeHint().height());
    window.show();
    FirstFrameQuit quit(&window);
    return QApplication::exec();
}

struct ProcessRun {
    double milliseconds = 0;
    long peakKiB = 0;
};

ProcessRun spawnAndWait(const char* mode)
{
    // The running executable itself, wherever it was started from.
    static char self[] = "/proc/self/exe";
    char* const args[] = { self, const_cast<char*>(mode), nullptr };
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0) {
        std::perror("zarnovbench: posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("zarnovbench: wait4");
        std::exit(1);
    }
    const auto end = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "zarnovbench: the %s run failed\n", mode);
        std::exit(1);
    }
    return { std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss };
}

struct RefreshFigures {
    double medianMs = 0;
    double worstMs = 0;
    int steps = 0;
    int paints = 0;
};

// Counts the paints of the controls a slider step changes, to prove each step reached the
// screen rather than being left queued.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

RefreshFigures measureRefresh()
{
    reportMessagesOnStderr();
    const ZarnovWindows windows = startZarnov();
    TfZarnov* w = windows.main.get();
    w->imSwitchClick();
    QApplication::processEvents();

    PaintCounter counter;
    const QList<QWidget*> changed
        = { w->edPot1, w->edPot2, w->edPot3, w->edRed, w->edGreen, w->edBlue, w->shLed };
    for (QWidget* control : changed)
        control->installEventFilter(&counter);

    std::vector<double> times;
    QSlider* sliders[] = { w->tbPot1, w->tbPot2, w->tbPot3 };
    auto step = [&](QSlider* slider, int value) {
        const auto start = Clock::now();
        slider->setValue(value);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    // Up and back down each slider, one step of 10 at a time, passing every named colour the
    // single channels reach.
    for (QSlider* slider : sliders) {
        for (int v = PotMin + 10; v <= PotMax; v += 10)
            step(slider, v);
    }
    for (QSlider* slider : sliders) {
        for (int v = PotMax - 10; v >= PotMin; v -= 10)
            step(slider, v);
    }
    RefreshFigures figures;
    figures.medianMs = median(times);
    figures.worstMs = *std::max_element(times.begin(), times.end());
    figures.steps = int(times.size());
    figures.paints = counter.paints;
    return figures;
}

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

int runTable(int argc, char** argv, int runs)
{
    std::vector<double> zarnovMs, bareMs;
    long zarnovPeak = 0, barePeak = 0;
    // Interleaved, so that a change in the machine's load hits both sides alike.
    spawnAndWait("--bare-once");
    spawnAndWait("--zarnov-once");
    for (int i = 0; i < runs; ++i) {
        const ProcessRun bare = spawnAndWait("--bare-once");
        const ProcessRun zarnov = spawnAndWait("--zarnov-once");
        bareMs.push_back(bare.milliseconds);
        zarnovMs.push_back(zarnov.milliseconds);
        barePeak = std::max(barePeak, bare.peakKiB);
        zarnovPeak = std::max(zarnovPeak, zarnov.peakKiB);
    }

    quietChild();
    QApplication app(argc, argv);
    const RefreshFigures refresh = measureRefresh();
    const ColourFigures colour = measureColourModel();

    const double zarnovMedian = median(zarnovMs);
    const double bareMedian = median(bareMs);
    std::printf("Zarnov benchmarks (platform %s, %d start-up runs each)\n\n",
        qPrintable(QGuiApplication::platformName()), runs);
    std::printf("%-44s %14s %14s %8s\n", "measure", "zarnov", "bare window", "ratio");
    std::printf("%-44s %11.1f ms %11.1f ms %8.2f\n", "start-up to first frame and exit, median",
        zarnovMedian, bareMedian, zarnovMedian / bareMedian);
    std::printf("%-44s %10ld KiB %10ld KiB %8.2f\n", "start-up peak resident size", zarnovPeak,
        barePeak, double(zarnovPeak) / double(barePeak));
    std::printf("\n%-44s %14s %14s\n", "measure", "median", "worst");
    std::printf("%-44s %11.3f ms %11.3f ms\n", "slider step to repainted display", refresh.medianMs,
        refresh.worstMs);
    std::printf("%-44s %14d %14d\n", "  steps / paints of the seven changed controls",
        refresh.steps, refresh.paints);
    std::printf("\n%-44s %14s\n", "measure", "per call");
    std::printf("%-44s %11.1f ns\n", "PotsToRGB", colour.rgbNs);
    std::printf("%-44s %11.1f ns\n", "PotsToRGB + FindColorName", colour.rgbAndNameNs);
    std::printf("%-44s %14ld\n", "  calls each", colour.calls);
    printDataFileTable();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Without a display the figures come from Qt's offscreen platform, which paints the same way.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (argc >= 2 && std::strcmp(argv[1], "--zarnov-once") == 0)
        return runZarnovOnce(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--bare-once") == 0)
        return runBareOnce(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--datafile-once") == 0)
        return runDataFileCase(argc, argv, argv[2]);

    int runs = 30;
    if (argc >= 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::max(1, std::atoi(argv[2]));
    return runTable(argc, argv, runs);
}
