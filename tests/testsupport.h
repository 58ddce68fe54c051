// SPDX-License-Identifier: MIT
// What the window tests share: a capture of the message boxes, a current directory with the
// run-time files, and the controls looked up by name.
#pragma once

#include "app/designscale.h"
#include "app/messages.h"
#include "circuitcontrols.h"
#include "picturefixtures.h"
#include "startup.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class QSlider;
class QWidget;
class TfZarnov;

// Collects every message the program shows, instead of a modal box, while it lives.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    QList<Message> messages;
    // The window each box would have belonged to, in the same order.
    QList<QPointer<QWidget>> owners;
    QStringList errors() const;
    // As errors().size(), without copying: a long run asks after every action.
    qsizetype errorCount() const { return m_errorCount; }

private:
    qsizetype m_errorCount = 0;
};

// A fresh temporary directory made current, holding copies of the chosen run-time files.
class DataDirectory {
public:
    explicit DataDirectory(const QStringList& files = { QStringLiteral("power_supply.jpg"),
                               QStringLiteral("power_supply2.jpg"), QStringLiteral("help.txt") });
    ~DataDirectory();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& content) const;
    void remove(const QString& name) const;
    void restore(const QString& name) const;

    // What else can sit under a file's name. Each replaces whatever was there.
    void makeDirectory(const QString& name) const;
#ifdef Q_OS_WIN
    // The file as another program may hold it: open without letting others read it, or with its
    // first bytes locked. The hold ends when the file is removed or replaced.
    void holdWithoutSharing(const QString& name) const;
    void lockFirstBytes(const QString& name) const;
#else
    void makeNamedPipe(const QString& name) const;
    void makeSocket(const QString& name) const;
    void makeLink(const QString& name, const QString& target) const;
#endif
    // The content, then a hole that reads as zero bytes up to `size`, taking no disk space.
    void writeSparse(const QString& name, const QByteArray& content, qint64 size) const;

private:
    void release(const QString& name) const;

    QTemporaryDir m_dir;
    QString m_previous;
    mutable QHash<QString, void*> m_holds; // a Windows handle per file held
};

// The file names of the image plugins mapped into this process.
QStringList loadedImagePlugins();
// The system's own words for a file that is not there ("No such file or directory").
QString fileNotFoundReason();

QString sourceDataFile(const QString& name);
QByteArray sourceDataBytes(const QString& name);

// Whether the platform has a second thread to watch from; a page in a browser has one thread,
// and the driver that runs it times the whole page out instead.
bool testsHaveThreads();

// Turns a call that never returns into a failure: ends the test process with a message naming
// the step when one step takes longer than the limit. A QTimer cannot do that: it never fires
// while the one thread is stuck.
class HangGuard {
public:
    explicit HangGuard(std::chrono::milliseconds limit = std::chrono::seconds(10));
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
    // Starts the clock again for the next step.
    void arm(const QString& step);

private:
    void watch();

    const std::chrono::milliseconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::chrono::steady_clock::time_point m_deadline;
    std::string m_step;
    bool m_done = false;
    std::thread m_thread;
};

// Makes any warning Qt logs fail the running test function; call it from init(). The program's
// own error reports, which the tests provoke on purpose, are captured as messages instead.
void failOnQtWarnings();

// startZarnov(), then what it leaves for after the circuit window's first frame (the help text
// read, its errors reported), as a user finds the program once it shows.
ZarnovWindows startZarnovPastFirstFrame();
// The circuit window of a session, as the main window it is.
QMainWindow* mainWindowOf(const ZarnovWindows& windows);

// What the window suites share: a suite derives from it, calls setUpWindowTest() from init() and
// tearDownWindowTest() from cleanup(), and starts the windows its own way.
class WindowTest : public QObject {
public:
    WindowTest();
    ~WindowTest() override;

protected:
    // Qt's warnings fail the test, the message boxes are captured and, unless a suite needs none,
    // the run-time files wait in a fresh current directory.
    void setUpWindowTest(bool withDataDirectory = true);
    // The windows go first, then the capture and the directory; the program speaks English again.
    void tearDownWindowTest();
    // The windows go, as at the end of a test, with the capture still listening.
    void destroyWindows();
    // The circuit window alone, as tests of the board use it; false when it did not show.
    bool showCircuitWindow();

    // The design scale of the windows in use: the session's, or the one of the circuit window
    // alone.
    DesignScale& scale() const;
    // The circuit window in use: the one alone, else the session's.
    QMainWindow* circuitWindow() const;
    // Its controls, as a test meets them.
    const CircuitControls& ui() const;

    std::unique_ptr<DataDirectory> m_data;
    std::unique_ptr<MessageCapture> m_capture;
    ZarnovWindows m_windows; // both windows, from startZarnov()
    std::unique_ptr<DesignScale> m_scale; // the scale of the circuit window alone
    std::unique_ptr<TfZarnov> m_window; // the circuit window alone

private:
    mutable std::unique_ptr<CircuitControls> m_ui; // of the circuit window in use
    mutable QPointer<QMainWindow> m_uiWindow; // the window they are of, while it lives
};

// One message of a Qt Linguist translation file.
struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished one
};
// The messages of a translation file; none where it cannot be read.
QList<TsMessage> readTsFile(const QString& path);
// The repository's translation files, one per language.
QStringList sourceTranslationFiles();

// One line of a language's glossary: a concept of the lesson, the English words that name it,
// the words the language's textbooks name it by, and the words it must never be called.
struct GlossaryEntry {
    QString id;
    QStringList english;
    QStringList terms;
    QStringList never;
};
// The entries of translations/glossary_CODE.txt; none where the file cannot be read.
QList<GlossaryEntry> readGlossary(const QString& language);
// Whether a glossary form occurs in a text: a word or a phrase, whole unless a "*" opens it at
// that end ("Poti*" also finds "Potis"); "=" before it asks for the whole text. A form with a
// capital letter is found only as it is written, one without in any case.
bool glossaryFormFound(const QString& form, const QString& text);

// The colour at a point of a widget as it is painted on screen, in logical coordinates.
QColor grabbedColour(QWidget* widget, const QPoint& point);

// Where a pot's handle is drawn, in the slider's coordinates, as its style places it.
QRect sliderHandle(QSlider* pot);
