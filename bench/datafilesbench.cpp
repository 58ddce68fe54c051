// SPDX-License-Identifier: MIT
#include "datafilesbench.h"

#include "app/messages.h"
#include "circuit/rgbled.h"
#include "help/help.h"
#include "picturefixtures.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

struct Case {
    const char* name;
    const char* file; // the file replaced
    const char* what;
};

// The cases, the files at their largest that are still read first.
constexpr Case cases[] = {
    { "good", nullptr, "the shipped files" },
    { "picture-zero", "power_supply.jpg", "link to /dev/zero" },
    { "picture-pipe", "power_supply.jpg", "named pipe" },
    { "picture-padded", "power_supply.jpg", "padded to 300 MB" },
    { "picture-declared", "power_supply.jpg", "header declaring 5000 x 5000" },
    { "picture-16mib", "power_supply.jpg", "padded to 16 MiB, read" },
    { "picture-4096", "power_supply.jpg", "4096 x 4096 progressive, read" },
    { "picture-short", "power_supply.jpg", "4096 x 4096 holding 8 bytes of data" },
    { "picture-scans", "power_supply.jpg", "4096 x 4096, scans filling 16 MiB" },
    { "picture-most-scans", "power_supply.jpg", "64 scans of 4096 x 4096, decoded" },
    { "help-zero", "help.txt", "link to /dev/zero" },
    { "help-padded", "help.txt", "padded to 300 MB" },
    { "help-breaks", "help.txt", "8 MiB of line breaks" },
    { "help-lines", "help.txt", "100000 lines in 8 MiB, read" },
    { "help-long", "help.txt", "8 MiB in 10000-character lines, read" },
    { "help-marks", "help.txt", "8 MiB, letters with 6 accents, read" },
    { "help-emoji", "help.txt", "8 MiB in lines of 10000 emoji, read" },
    { "help-heavy", "help.txt", "a letter with 9999 accents, 419 lines" },
    { "help-enclosing", "help.txt", "a letter in 9999 circles, 200 lines" },
    { "help-zwj", "help.txt", "8 MiB, emoji joined by 16, read" },
    { "help-utf16", "help.txt", "UTF-16 without a mark, 8 MiB, read" },
};

void write(const QString& path, const QByteArray& content, qint64 sparseSize = 0)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    if (sparseSize > 0)
        file.resize(sparseSize);
}

void makeCase(const QString& folder, const char* caseName)
{
    const QString picture = folder + QStringLiteral("/power_supply.jpg");
    const QString help = folder + QStringLiteral("/help.txt");
    const auto is = [caseName](const char* name) { return std::strcmp(caseName, name) == 0; };
    const auto original = [](const char* name) {
        QFile file(QString::fromLatin1(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    if (is("picture-zero") || is("help-zero")) {
        const QString path = is("help-zero") ? help : picture;
        QFile::remove(path);
        QFile::link(QStringLiteral("/dev/zero"), path);
    } else if (is("picture-pipe")) {
        QFile::remove(picture);
        ::mkfifo(QFile::encodeName(picture).constData(), 0600);
    } else if (is("picture-padded")) {
        write(picture, original("power_supply.jpg"), 300'000'000);
    } else if (is("picture-declared")) {
        write(picture, withDeclaredSize(jpegBytes(QSize(64, 48)), QSize(5000, 5000)));
    } else if (is("picture-16mib")) {
        write(picture, original("power_supply.jpg"), 16 * 1024 * 1024);
    } else if (is("picture-4096")) {
        write(picture, jpegBytes(QSize(4096, 4096), 95, JpegScan::Progressive));
    } else if (is("picture-short")) {
        write(picture, withShortScan(jpegBytes(QSize(4096, 4096)), 8));
    } else if (is("picture-scans") || is("picture-most-scans")) {
        const QByteArray base = jpegBytes(QSize(4096, 4096), 95, JpegScan::Progressive);
        const qsizetype lastScan = base.lastIndexOf("\xFF\xD9") - base.lastIndexOf("\xFF\xDA");
        const qsizetype fit = base.count("\xFF\xDA") + (16 * 1024 * 1024 - base.size()) / lastScan;
        write(picture, withScans(base, is("picture-scans") ? int(fit) : 64));
    } else if (is("help-padded")) {
        write(help, original("help.txt"), 300'000'000);
    } else if (is("help-breaks")) {
        write(help, QByteArray(8 * 1024 * 1024, '\n'));
    } else if (is("help-lines")) {
        write(help, (QByteArray(82, 'w') + '\n').repeated(100000));
    } else if (is("help-long")) {
        write(help, (QByteArray("word ").repeated(1999) + "word\n").repeated(838));
    } else if (is("help-marks")) {
        // 1428 letters with 6 accents each make a line just under 10000 characters.
        const QByteArray letter = "a" + QByteArray("\xCC\x81").repeated(6);
        const QByteArray line = letter.repeated(1428) + '\n';
        write(help, line.repeated(8 * 1024 * 1024 / line.size()));
    } else if (is("help-emoji")) {
        const QByteArray line = QByteArray("\xF0\x9F\x98\x80").repeated(10000) + '\n';
        write(help, line.repeated(8 * 1024 * 1024 / line.size()));
    } else if (is("help-heavy")) {
        write(help, ("a" + QByteArray("\xCC\x81").repeated(9999) + '\n').repeated(419));
    } else if (is("help-enclosing")) {
        write(help, ("a" + QByteArray("\xE2\x83\x9D").repeated(9999) + '\n').repeated(200));
    } else if (is("help-zwj")) {
        // Joined by zero-width joiners, 16 emoji make one character of 31 parts for the reader.
        const QByteArray thumb = "\xF0\x9F\x91\x8D";
        const QByteArray joined = (thumb + "\xE2\x80\x8D").repeated(15) + thumb;
        const QByteArray line = joined.repeated(322) + '\n';
        write(help, line.repeated(8 * 1024 * 1024 / line.size()));
    } else if (is("help-utf16")) {
        write(help, QByteArray("w\0", 2).repeated(82).append("\n\0", 2).repeated(49932));
    }
}

long peakKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int runDataFileCase(int argc, char** argv, const char* caseName)
{
    // The platform's hints and the decoder's complaints about the bad files would bury the table.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    QTemporaryDir folder;
    for (const char* name : { "power_supply.jpg", "power_supply2.jpg", "help.txt" })
        QFile::copy(QString::fromLatin1(name), folder.filePath(QString::fromLatin1(name)));
    makeCase(folder.path(), caseName);
    QDir::setCurrent(folder.path());
    int boxes = 0;
    setMessageSink([&boxes](const Message& message) {
        if (message.kind == MessageKind::Error)
            ++boxes;
    });

    // The help text is read at start-up, the picture at "Reset red".
    using Clock = std::chrono::steady_clock;
    const bool help = std::strncmp(caseName, "help", 4) == 0;
    auto start = Clock::now();
    const ZarnovWindows windows = startZarnov();
    const QMainWindow* main = windows.main.get();
    QAction* resetRed = main->findChild<QAction*>(QStringLiteral("mSimulationResetRed"));
    QAction* showHelp = main->findChild<QAction*>(QStringLiteral("mHelpHelp"));
    if (!help)
        start = Clock::now();
    resetRed->trigger();
    QApplication::processEvents();
    if (help) {
        // A text that was read is also laid out for the eye.
        showHelp->trigger();
        QApplication::processEvents();
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Then a reader pages down, each page laid out and painted.
    double pageMs = 0;
    if (help && fHelp->isVisible()) {
        constexpr int pages = 5;
        const auto paging = Clock::now();
        for (int i = 0; i < pages; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            QApplication::sendEvent(fHelp->Memo1, &press);
            fHelp->Memo1->viewport()->repaint();
        }
        pageMs = std::chrono::duration<double, std::milli>(Clock::now() - paging).count() / pages;
    }
    std::printf("%.1f %ld %d %.1f\n", ms, peakKiB(), boxes, pageMs);
    QDir::setCurrent(QDir::tempPath());
    return 0;
}

void printDataFileTable()
{
    std::printf("\n%-44s %14s %14s %6s %12s\n", "run-time file", "to box/shown", "peak memory",
        "boxes", "page down");
    for (const Case& c : cases) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--datafile-once"), QLatin1String(c.name) });
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            std::printf("%-44s %14s\n", c.name, "failed");
            continue;
        }
        double ms = 0;
        long peak = 0;
        int boxes = 0;
        double pageMs = 0;
        std::sscanf(child.readAllStandardOutput().constData(), "%lf %ld %d %lf", &ms, &peak, &boxes,
            &pageMs);
        const QByteArray label = c.file
            ? QByteArray(c.file == QByteArrayView("help.txt") ? "help" : "picture") + ": " + c.what
            : QByteArray(c.what);
        std::printf(
            "%-44s %11.1f ms %10ld KiB %6d %9.1f ms\n", label.constData(), ms, peak, boxes, pageMs);
    }
}
