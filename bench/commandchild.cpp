// SPDX-License-Identifier: MIT
// The commands a user gives the circuit window, each timed from its event to the repainted and
// flushed window: a process of its own, started by the command table's runner. It runs the real
// start-up, lets the window settle, then gives each command of the table below many times and
// reports every time it took on the descriptor ReportFd.
//
// It is a program apart from the benchmark because it drives the window with Qt Test's events,
// and the start-up runs the benchmark counts must not load that library.

#include "benchprocess.h"
#include "eventwait.h"

#include "app/messages.h"
#include "circuit/picturewidget.h"
#include "circuit/rgbled.h"
#include "help/help.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// One frame of a 60 Hz screen; a command that builds a window may take two.
constexpr double FrameMs = 1000.0 / 60;

// Watches every window of the program: a window that is shown counts as pending until its
// first paint, which the window system asks for once it has mapped it, is done. A message
// box is closed once it is painted, as a user would close it, and that moment is noted.
class FrameWatch : public QObject {
public:
    FrameWatch() { qApp->installEventFilter(this); }
    bool pending() const { return !m_shown.isEmpty(); }
    Clock::time_point boxPainted;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget->isWindow()) {
            m_shown.insert(widget);
            // A box that is never painted must not hold the run forever.
            if (auto* box = qobject_cast<QMessageBox*>(widget))
                QTimer::singleShot(2000, box, [box] { box->done(QMessageBox::Ok); });
        } else if (event->type() == QEvent::Hide && widget->isWindow()) {
            m_shown.remove(widget);
        } else if (event->type() == QEvent::Paint) {
            ++paints;
            m_shown.remove(widget);
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                // Queued: the box's paint and its flush to the screen finish first.
                QTimer::singleShot(0, box, [this, box] {
                    boxPainted = Clock::now();
                    box->done(QMessageBox::Ok);
                });
            }
        }
        return false;
    }

private:
    QSet<QWidget*> m_shown;
};

FrameWatch* watch = nullptr;

// Runs the event loop until nothing posted waits and every window shown has been painted, or
// two seconds have passed.
void finishFrame()
{
    QElapsedTimer limit;
    limit.start();
    // Posted work first (a language switch reaches each window as a posted event), then the
    // repaints it asked for.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    while (watch->pending() && limit.elapsed() < 2000)
        waitForMoreEvents();
}

void waitUntilActive(QWidget* window)
{
    QElapsedTimer limit;
    limit.start();
    while (QApplication::activeWindow() != window && limit.elapsed() < 2000)
        waitForMoreEvents();
}

void closeHelp(QMainWindow* w)
{
    if (fHelp && fHelp->isVisible()) {
        fHelp->close();
        finishFrame();
    }
    waitUntilActive(w);
}

void pressF1(QMainWindow* w) { QTest::keyClick(w, Qt::Key_F1); }

QAction* item(QMainWindow* w, const char* name)
{
    return w->findChild<QAction*>(QLatin1String(name));
}

QWidget* control(QMainWindow* w, const char* name)
{
    return w->findChild<QWidget*>(QLatin1String(name));
}

// The switch as its lever shows it: the bar rests 18 design pixels above the contacts and drops 9
// onto them, its own height 10.
bool switchClosed(QMainWindow* w)
{
    const QWidget* bar = control(w, "shSwitchH");
    return 20 * (control(w, "Shape41")->y() - bar->y()) < 27 * bar->height();
}

void setSwitch(QMainWindow* w, bool closed)
{
    if (switchClosed(w) != closed)
        static_cast<PictureWidget*>(control(w, "imSwitch"))->click();
}

// A preset from a different one, so that every time it changes the display.
template <bool closed> void prepareFromOff(QMainWindow* w)
{
    setSwitch(w, closed);
    item(w, "mSimulationResetAllOff")->trigger();
}

template <bool closed> void prepareFromOn(QMainWindow* w)
{
    setSwitch(w, closed);
    item(w, "mSimulationResetAllOn")->trigger();
}

// A lit LED, so that the change of type has something to put out.
void prepareLit(QMainWindow* w)
{
    setSwitch(w, true);
    item(w, "mSimulationResetAllOn")->trigger();
}

void toggleLedType(QMainWindow* w)
{
    item(w, item(w, "mOptionsLedAnode")->isChecked() ? "mOptionsLedCathode" : "mOptionsLedAnode")
        ->trigger();
}

void toggleValues(QMainWindow* w)
{
    item(w, item(w, "mOptionsRGBHex")->isChecked() ? "mOptionsRGBDec" : "mOptionsRGBHex")
        ->trigger();
}

// English and German in turn, chosen from the language menu; the lit LED is re-worded too.
void toggleLanguage(QMainWindow* w)
{
    const QAction* english = item(w, "mOptionsLanguage_en");
    item(w, english->isChecked() ? "mOptionsLanguage_de" : "mOptionsLanguage_en")->trigger();
}

// Zoomed out a step, so that "Zoom in" has a step to go, on a small screen too.
void prepareZoomedOut(QMainWindow* w)
{
    item(w, "mOptionsZoomActual")->trigger();
    item(w, "mOptionsZoomOut")->trigger();
}

void setFullScreen(QMainWindow* w, bool on)
{
    QAction* fullScreen = item(w, "mOptionsFullScreen");
    if (fullScreen->isChecked() != on)
        fullScreen->trigger();
    // The key that follows goes to the window only while it is the active one.
    waitUntilActive(w);
}

// A lit LED changed to the other type: the step that undo puts back the most of.
void prepareLedTypeStep(QMainWindow* w)
{
    prepareLit(w);
    toggleLedType(w);
    waitUntilActive(w);
}

void prepareLedTypeUndone(QMainWindow* w)
{
    prepareLedTypeStep(w);
    item(w, "mSimulationUndo")->trigger();
}

struct Command {
    const char* name; // as the table prints it
    double budgetMs;
    void (*prepare)(QMainWindow*); // untimed, before each time; may be null
    void (*give)(QMainWindow*); // the user's event
};

// Every command the window answers, in the table's order. Menu items are triggered as a click
// on them triggers them; a new command is one more line here.
const Command commands[] = {
    { "switch S click", FrameMs,
        [](QMainWindow* w) { item(w, "mSimulationResetAllOn")->trigger(); },
        [](QMainWindow* w) { QTest::mouseClick(control(w, "imSwitch"), Qt::LeftButton); } },
    { "Reset all off, switch open", FrameMs, prepareFromOn<false>,
        [](QMainWindow* w) { item(w, "mSimulationResetAllOff")->trigger(); } },
    { "Reset all on, switch open", FrameMs, prepareFromOff<false>,
        [](QMainWindow* w) { item(w, "mSimulationResetAllOn")->trigger(); } },
    { "Reset red, switch open", FrameMs, prepareFromOff<false>,
        [](QMainWindow* w) { item(w, "mSimulationResetRed")->trigger(); } },
    { "Reset green, switch open", FrameMs, prepareFromOff<false>,
        [](QMainWindow* w) { item(w, "mSimulationResetGreen")->trigger(); } },
    { "Reset blue, switch open", FrameMs, prepareFromOff<false>,
        [](QMainWindow* w) { item(w, "mSimulationResetBlue")->trigger(); } },
    { "Reset all off, switch closed", FrameMs, prepareFromOn<true>,
        [](QMainWindow* w) { item(w, "mSimulationResetAllOff")->trigger(); } },
    { "Reset all on, switch closed", FrameMs, prepareFromOff<true>,
        [](QMainWindow* w) { item(w, "mSimulationResetAllOn")->trigger(); } },
    { "Reset red, switch closed", FrameMs, prepareFromOff<true>,
        [](QMainWindow* w) { item(w, "mSimulationResetRed")->trigger(); } },
    { "Reset green, switch closed", FrameMs, prepareFromOff<true>,
        [](QMainWindow* w) { item(w, "mSimulationResetGreen")->trigger(); } },
    { "Reset blue, switch closed", FrameMs, prepareFromOff<true>,
        [](QMainWindow* w) { item(w, "mSimulationResetBlue")->trigger(); } },
    { "Common cathode / Common anode", FrameMs, prepareLit, toggleLedType },
    { "Decimal / Hexadecimal", FrameMs, prepareLit, toggleValues },
    { "Disable LED brightness", FrameMs, prepareLit,
        [](QMainWindow* w) { item(w, "mOptionsNoBrightness")->trigger(); } },
    { "F1, help shown again", FrameMs, closeHelp, pressF1 },
    { "About box, to painted", FrameMs, closeHelp,
        [](QMainWindow* w) { item(w, "mHelpAbout")->trigger(); } },
    { "Language English / Deutsch", FrameMs, prepareLit, toggleLanguage },
    { "Zoom in, a step back to the start", FrameMs, prepareZoomedOut,
        [](QMainWindow* w) { item(w, "mOptionsZoomIn")->trigger(); } },
    { "Zoom out, a step from the start", FrameMs,
        [](QMainWindow* w) { item(w, "mOptionsZoomActual")->trigger(); },
        [](QMainWindow* w) { item(w, "mOptionsZoomOut")->trigger(); } },
    { "Full screen on, F11", FrameMs, [](QMainWindow* w) { setFullScreen(w, false); },
        [](QMainWindow* w) { QTest::keyClick(w, Qt::Key_F11); } },
    { "Full screen off, F11", FrameMs, [](QMainWindow* w) { setFullScreen(w, true); },
        [](QMainWindow* w) { QTest::keyClick(w, Qt::Key_F11); } },
    { "Undo the LED type, Ctrl+Z", FrameMs, prepareLedTypeStep,
        [](QMainWindow* w) { QTest::keySequence(w, QKeySequence::Undo); } },
    { "Redo the LED type", FrameMs, prepareLedTypeUndone,
        [](QMainWindow* w) { item(w, "mSimulationRedo")->trigger(); } },
};

// The first F1 of a process builds the help window's controls: it has its own row.
const Command firstHelp { "F1, help shown the first time", 2 * FrameMs, closeHelp, pressF1 };

// Adds the widgets painted while the command was timed to `paints`.
double timeOnce(QMainWindow* w, const Command& command, int& paints)
{
    if (command.prepare) {
        command.prepare(w);
        finishFrame();
    }
    watch->boxPainted = {};
    const int paintsBefore = watch->paints;
    const auto start = Clock::now();
    command.give(w);
    finishFrame();
    const auto end = watch->boxPainted != Clock::time_point {} ? watch->boxPainted : Clock::now();
    paints += watch->paints - paintsBefore;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// One line per command: its name, its budget, the widgets painted in its timed steps, and every
// time it took, in ms.
void report(std::string& out, const Command& command, int paints, const std::string& times)
{
    char head[128];
    std::snprintf(head, sizeof head, "%s|%.2f|%d|", command.name, command.budgetMs, paints);
    out += head + times + "\n";
}

[[noreturn]] void measureAll(QMainWindow* w, int repetitions)
{
    std::string out = "commands\n";
    waitUntilActive(w);
    char time[32];
    int paints = 0;
    std::snprintf(time, sizeof time, "%.3f", timeOnce(w, firstHelp, paints));
    report(out, firstHelp, paints, time);
    for (const Command& command : commands) {
        std::string times;
        paints = 0;
        for (int i = 0; i < repetitions; ++i) {
            std::snprintf(time, sizeof time, "%s%.3f", i ? " " : "", timeOnce(w, command, paints));
            times += time;
        }
        report(out, command, paints, times);
    }
    const ssize_t written = write(ReportFd, out.data(), out.size());
    (void)written;
    endAtOnce();
}

} // namespace

int main(int argc, char** argv)
{
    const int repetitions = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 20;
    // The runs' chatter would bury the table; real failures still show.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarnov"));
    FrameWatch frames;
    watch = &frames;
    const ZarnovWindows windows = startZarnov();
    QMainWindow* w = windows.main.get();
    w->activateWindow();
    // Timed once the window has settled: painted, its icon set, everything deferred done.
    QTimer::singleShot(500, w, [w, repetitions] { measureAll(w, repetitions); });
    return QApplication::exec();
}
