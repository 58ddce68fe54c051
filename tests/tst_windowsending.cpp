// SPDX-License-Identifier: MIT
// The Windows ways of asking the program to stop end it cleanly through the event loop: taskkill
// (a WM_CLOSE posted to its windows), also while a modal box runs its own loop; the end of the
// session (WM_QUERYENDSESSION answered yes, then WM_ENDSESSION); Ctrl+C and Ctrl+Break in the
// console it was started from, after a grace time when one step keeps it busy, at once on a
// second one. The test runs itself again as the child, which writes what happened to a file.

#include "app/signalquit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <cstring>

#include <windows.h>

namespace {

void note(const QString& file, const char* text)
{
    QFile out(file);
    if (out.open(QIODevice::Append))
        out.write(QByteArray(text) + '\n');
}

// The child: "window" waits in the event loop with a window shown, "box" in a modal box over it,
// "idle" in the event loop with no window, "stuck" in one step that never ends.
int runChild(int argc, char** argv, const char* mode, int graceSeconds, const QString& report)
{
    QApplication app(argc, argv);
    quitOnTerminationSignals(std::chrono::seconds(graceSeconds));
    QWidget window;
    window.setWindowTitle(QStringLiteral("ending test"));
    const bool withWindow = std::strcmp(mode, "window") == 0 || std::strcmp(mode, "box") == 0;
    if (withWindow) {
        window.show();
        QCoreApplication::processEvents();
    }
    note(report, "ready");
    if (std::strcmp(mode, "stuck") == 0) {
        Sleep(INFINITE);
        return 4;
    }
    if (std::strcmp(mode, "box") == 0) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("a box"),
            QMessageBox::Ok, &window);
        box.exec();
        if (terminationRequested()) {
            note(report, "ended cleanly");
            return 0;
        }
    }
    const int code = QCoreApplication::exec();
    note(report, terminationRequested() ? "ended cleanly" : "ended without a request");
    return code;
}

struct Child {
    PROCESS_INFORMATION process = {};
    QString report;

    ~Child()
    {
        if (process.hProcess) {
            TerminateProcess(process.hProcess, 99);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        }
    }
    QByteArray reported() const
    {
        QFile in(report);
        return in.open(QIODevice::ReadOnly) ? in.readAll().trimmed() : QByteArray();
    }
    bool finished(int milliseconds) const
    {
        return WaitForSingleObject(process.hProcess, DWORD(milliseconds)) == WAIT_OBJECT_0;
    }
    DWORD exitCode() const
    {
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        return code;
    }
};

BOOL CALLBACK findWindow(HWND window, LPARAM found)
{
    auto* result = reinterpret_cast<QPair<DWORD, HWND>*>(found);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == result->first && IsWindowVisible(window)) {
        result->second = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

class TestWindowsEnding : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void endRequests_data();
    void endRequests();
    void theProgram_data();
    void theProgram();

private:
    QTemporaryDir m_dir;
};

void TestWindowsEnding::initTestCase()
{
    // Ctrl+C reaches the processes of a console: this one makes one for its children and lets
    // the events pass it by.
    if (!GetConsoleWindow())
        AllocConsole();
    SetConsoleCtrlHandler(nullptr, TRUE);
}

void TestWindowsEnding::endRequests_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("grace");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("clean"); // else ended by force, with Ctrl+C's exit code

    QTest::newRow("taskkill, idle")
        << "window" << 60 << QStringList { QStringLiteral("taskkill") } << true;
    QTest::newRow("taskkill during a modal box")
        << "box" << 60 << QStringList { QStringLiteral("taskkill") } << true;
    QTest::newRow("end of the session")
        << "window" << 60 << QStringList { QStringLiteral("endsession") } << true;
    QTest::newRow("Ctrl+C, idle") << "idle" << 60 << QStringList { QStringLiteral("ctrl-c") }
                                  << true;
    QTest::newRow("Ctrl+Break, idle")
        << "idle" << 60 << QStringList { QStringLiteral("ctrl-break") } << true;
    QTest::newRow("Ctrl+C, stuck")
        << "stuck" << 2 << QStringList { QStringLiteral("ctrl-c") } << false;
    // With a grace time far longer than the test waits, only the second one can end it.
    QTest::newRow("Ctrl+C twice, stuck")
        << "stuck" << 600 << QStringList { QStringLiteral("ctrl-c"), QStringLiteral("ctrl-c") }
        << false;
}

void TestWindowsEnding::endRequests()
{
    QFETCH(QString, mode);
    QFETCH(int, grace);
    QFETCH(QStringList, sent);
    QFETCH(bool, clean);

    Child child;
    child.report = m_dir.filePath(
        QString::fromLatin1(QTest::currentDataTag())
            .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_")));
    QFile::remove(child.report);
    // Started by hand, not by QProcess, so that it shares this console and its process group.
    std::wstring command
        = QStringLiteral("\"%1\" --child %2 %3 \"%4\"")
              .arg(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()), mode,
                  QString::number(grace), QDir::toNativeSeparators(child.report))
              .toStdWString();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    QVERIFY(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
        &startup, &child.process));
    QTRY_COMPARE_WITH_TIMEOUT(child.reported(), QByteArray("ready"), 20000);

    for (int i = 0; i < sent.size(); ++i) {
        if (i > 0) {
            // The first request alone has not ended a stuck child.
            QVERIFY(!child.finished(500));
        }
        const QString& request = sent[i];
        if (request == QLatin1String("taskkill")) {
            QProcess taskkill;
            taskkill.start(QStringLiteral("taskkill"),
                { QStringLiteral("/PID"), QString::number(child.process.dwProcessId) });
            QVERIFY(taskkill.waitForFinished(20000));
        } else if (request == QLatin1String("endsession")) {
            QPair<DWORD, HWND> found { child.process.dwProcessId, nullptr };
            QTRY_VERIFY((EnumWindows(findWindow, LPARAM(&found)), found.second != nullptr));
            DWORD_PTR answer = 0;
            QVERIFY(SendMessageTimeoutW(found.second, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                SMTO_ABORTIFHUNG, 10000, &answer));
            // Nothing to save: the program lets the session end.
            QCOMPARE(answer, DWORD_PTR(TRUE));
            SendMessageTimeoutW(found.second, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF,
                SMTO_ABORTIFHUNG, 10000, &answer);
        } else if (!GenerateConsoleCtrlEvent(
                       request == QLatin1String("ctrl-c") ? CTRL_C_EVENT : CTRL_BREAK_EVENT, 0)) {
            // Seen under Wine 8 and 10 on a machine without a terminal, as ctest runs the tests.
            QSKIP(qPrintable(QStringLiteral("no console to send Ctrl+C or Ctrl+Break in: "
                                            "GenerateConsoleCtrlEvent failed with %1 (%2)")
                                 .arg(GetLastError())
                                 .arg(qt_error_string(int(GetLastError())))));
        }
    }
    if (mode == QLatin1String("stuck") && sent.size() == 1) {
        // Not before the grace time: the loop could not see the request.
        QVERIFY(!child.finished(500));
    }
    QVERIFY2(child.finished(20000), "the child did not end");
    if (clean) {
        QCOMPARE(child.exitCode(), DWORD(0));
        QCOMPARE(child.reported(), QByteArray("ready\nended cleanly"));
    } else {
        QCOMPARE(child.exitCode(), DWORD(STATUS_CONTROL_C_EXIT));
        QCOMPARE(child.reported(), QByteArray("ready"));
    }
}

void TestWindowsEnding::theProgram_data()
{
    QTest::addColumn<bool>("withHelp");
    QTest::newRow("running") << true;
    // The request comes while the start-up error box runs its own loop.
    QTest::newRow("start-up error box open") << false;
}

// The real program, in a copy of its folder, ended by taskkill as a session manager or a teacher's
// script would: exit status 0.
void TestWindowsEnding::theProgram()
{
    QFETCH(bool, withHelp);
    const QString folder
        = m_dir.filePath(withHelp ? QStringLiteral("with") : QStringLiteral("without"));
    QVERIFY(QDir().mkpath(folder));
    const QDir program(QStringLiteral(ZARNOV_PROGRAM_DIR));
    for (const QString& name : { QStringLiteral("power_supply.jpg"),
             QStringLiteral("power_supply2.jpg"), QStringLiteral("help.txt") }) {
        if (withHelp || name != QLatin1String("help.txt")) {
            QFile::remove(folder + QLatin1Char('/') + name);
            QVERIFY(QFile::copy(program.filePath(name), folder + QLatin1Char('/') + name));
        }
    }
    QProcess zarnov;
    zarnov.setWorkingDirectory(folder);
    zarnov.start(program.filePath(QStringLiteral("zarnov.exe")), {});
    QVERIFY(zarnov.waitForStarted());
    QPair<DWORD, HWND> found { DWORD(zarnov.processId()), nullptr };
    QTRY_VERIFY_WITH_TIMEOUT(
        (EnumWindows(findWindow, LPARAM(&found)), found.second != nullptr), 20000);
    QTest::qWait(1000);
    QVERIFY(zarnov.state() == QProcess::Running);
    QProcess taskkill;
    taskkill.start(QStringLiteral("taskkill"),
        { QStringLiteral("/PID"), QString::number(zarnov.processId()) });
    QVERIFY(taskkill.waitForFinished(20000));
    QVERIFY2(zarnov.waitForFinished(20000), "the program did not end");
    QCOMPARE(zarnov.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zarnov.exitCode(), 0);
}

int main(int argc, char** argv)
{
    if (argc >= 5 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, argv[2], std::atoi(argv[3]), QString::fromLocal8Bit(argv[4]));
    QCoreApplication app(argc, argv);
    TestWindowsEnding test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsending.moc"
