// SPDX-License-Identifier: MIT
#include "benchchild.h"

#include "afterfirstframe.h"
#include "app/designscale.h"
#include "app/language.h"
#include "app/messages.h"
#include "barewindow.h"
#include "circuit/picturewidget.h"
#include "circuit/rgbled.h"
#include "startup.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Tells the runner, then leaves without tearing anything down: the exit is not part of what
// is measured, and a callgrind run counts exactly up to here.
[[noreturn]] void reportAndExit(const char* line)
{
    const ssize_t written = write(ReportFd, line, std::strlen(line));
    (void)written;
    _exit(0);
}

// The runs' own chatter (no runtime directory, hints the platform ignores) would bury the
// table; real failures still show.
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

// The bare window with one slider and one box, placed like the first pot row.
class BareSliderWindow : public BareWindow {
public:
    BareSliderWindow()
    {
        auto* area = new QWidget(this);
        setCentralWidget(area);
        slider = new QSlider(Qt::Horizontal, area);
        slider->setGeometry(scale.rect(40, 672, 1000, 31));
        slider->setRange(0, 10000);
        slider->setSingleStep(10);
        box = new QLineEdit(QStringLiteral("0"), area);
        box->setGeometry(scale.rect(1048, 672, 65, 33));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        connect(slider, &QSlider::valueChanged, box,
            [this](int value) { box->setText(QString::number(value)); });
    }
    QSlider* slider = nullptr;
    QLineEdit* box = nullptr;
};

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

struct Pot {
    QSlider* slider;
    QWidget* box; // shows the slider's position, so it repaints at every step
};

// Single steps up each slider as the arrow key makes them, each timed up to the repainted and
// flushed window. The box's paints prove that each step reached the screen rather than waiting
// in a queue. Between sliders the one just moved goes back to 0, untimed.
[[noreturn]] void stepAndReport(const std::vector<Pot>& pots)
{
    constexpr int StepsPerSlider = 1000;
    PaintCounter counter;
    std::vector<double> times;
    times.reserve(pots.size() * StepsPerSlider);
    for (const Pot& pot : pots) {
        pot.box->installEventFilter(&counter);
        for (int i = 0; i < StepsPerSlider; ++i) {
            const auto start = Clock::now();
            pot.slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            times.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        pot.box->removeEventFilter(&counter);
        pot.slider->setValue(pot.slider->minimum());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    std::sort(times.begin(), times.end());
    char line[96];
    std::snprintf(line, sizeof line, "%.3f %d %d\n", times[times.size() / 2], int(times.size()),
        counter.paints);
    reportAndExit(line);
}

// As the program's main does: `LANGUAGE=de make bench` measures the German program.
void installDesktopLanguage() { setLanguage(languageFor(QLocale::system().uiLanguages())); }

int zarnovFrame()
{
    reportMessagesOnStderr();
    installDesktopLanguage();
    const ZarnovWindows windows = startZarnov();
    AfterFirstFrame done(windows.main.get(), [] { reportAndExit("frame\n"); });
    return QApplication::exec();
}

int bareFrame()
{
    BareWindow window;
    window.show();
    AfterFirstFrame done(&window, [] { reportAndExit("frame\n"); });
    return QApplication::exec();
}

// What the process holds once it has settled: its resident size, and the anonymous and the
// file-backed parts of it, all in KiB, as the kernel counts them for every process alike.
[[noreturn]] void reportSettledMemory()
{
    long rss = 0, anon = 0, file = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        const auto value = [&line](const char* key, long& into) {
            if (line.compare(0, std::strlen(key), key) == 0)
                into = std::atol(line.c_str() + std::strlen(key));
        };
        value("VmRSS:", rss);
        value("RssAnon:", anon);
        value("RssFile:", file);
    }
    char report[96];
    std::snprintf(report, sizeof report, "%ld %ld %ld\n", rss, anon, file);
    reportAndExit(report);
}

// Settled: two seconds after the first frame, with nothing touched in between.
constexpr int SettleMs = 2000;

void reportSettledLater()
{
    QTimer::singleShot(SettleMs, qApp, [] { reportSettledMemory(); });
}

int zarnovSettled()
{
    reportMessagesOnStderr();
    const ZarnovWindows windows = startZarnov();
    AfterFirstFrame done(windows.main.get(), reportSettledLater);
    return QApplication::exec();
}

int bareSettled()
{
    BareWindow window;
    window.show();
    AfterFirstFrame done(&window, reportSettledLater);
    return QApplication::exec();
}

int zarnovSteps()
{
    reportMessagesOnStderr();
    installDesktopLanguage();
    const ZarnovWindows windows = startZarnov();
    QMainWindow* w = windows.main.get();
    // With the switch closed every step changes the whole display: boxes, LED and label.
    w->findChild<PictureWidget*>(QStringLiteral("imSwitch"))->click();
    const auto pot = [w](const char* slider, const char* box) {
        return Pot { w->findChild<QSlider*>(QLatin1String(slider)),
            w->findChild<QLineEdit*>(QLatin1String(box)) };
    };
    const std::vector<Pot> pots
        = { pot("tbPot1", "edPot1"), pot("tbPot2", "edPot2"), pot("tbPot3", "edPot3") };
    AfterFirstFrame done(w, [pots] { stepAndReport(pots); });
    return QApplication::exec();
}

int bareSteps()
{
    BareSliderWindow window;
    window.show();
    // As many steps as the three pots take.
    const Pot pot { window.slider, window.box };
    AfterFirstFrame done(&window, [pot] { stepAndReport({ pot, pot, pot }); });
    return QApplication::exec();
}

} // namespace

int runBenchChild(int argc, char** argv)
{
    struct Mode {
        const char* flag;
        int (*run)();
    };
    static constexpr Mode modes[] = {
        { "--zarnov-frame", zarnovFrame },
        { "--bare-frame", bareFrame },
        { "--zarnov-steps", zarnovSteps },
        { "--bare-steps", bareSteps },
        { "--zarnov-settled", zarnovSettled },
        { "--bare-settled", bareSettled },
    };
    if (argc < 2)
        return -1;
    for (const Mode& mode : modes) {
        if (std::strcmp(argv[1], mode.flag) == 0) {
            quietChild();
            QApplication app(argc, argv);
            QApplication::setApplicationName(QStringLiteral("Zarnov"));
            return mode.run();
        }
    }
    return -1;
}
