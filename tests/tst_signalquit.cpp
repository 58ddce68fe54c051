// SPDX-License-Identifier: MIT
// SIGTERM, SIGINT and SIGHUP end the program: cleanly through the event loop when it is free, after
// a grace time when one step keeps it busy, and at once on a second signal. The test runs itself
// again as the child that gets the signals.

#include "app/signalquit.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

// The child: waits in the event loop ("idle"), or in a read that never returns ("stuck"), as
// the program once did on a named pipe.
int runChild(int argc, char** argv, const char* mode, int graceSeconds)
{
    QCoreApplication app(argc, argv);
    quitOnTerminationSignals(std::chrono::seconds(graceSeconds));
    std::puts("ready");
    std::fflush(stdout);
    if (std::strcmp(mode, "stuck") == 0) {
        int ends[2];
        if (::pipe(ends) != 0)
            return 3;
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(ends[0], &byte, 1);
        return 4; // the read returned: it should not
    }
    const int code = QCoreApplication::exec();
    std::puts(terminationRequested() ? "ended cleanly" : "ended without a request");
    return code;
}

} // namespace

class TestSignalQuit : public QObject {
    Q_OBJECT

private slots:
    void terminationSignals_data();
    void terminationSignals();
};

void TestSignalQuit::terminationSignals_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("grace");
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<int>("killedBy"); // 0: ended by itself with status 0

    QTest::newRow("SIGTERM, idle") << "idle" << 60 << QList<int> { SIGTERM } << 0;
    QTest::newRow("SIGINT, idle") << "idle" << 60 << QList<int> { SIGINT } << 0;
    // The terminal it was started from has closed.
    QTest::newRow("SIGHUP, idle") << "idle" << 60 << QList<int> { SIGHUP } << 0;
    QTest::newRow("SIGTERM, stuck in a read") << "stuck" << 2 << QList<int> { SIGTERM } << SIGTERM;
    QTest::newRow("SIGINT, stuck in a read") << "stuck" << 2 << QList<int> { SIGINT } << SIGINT;
    QTest::newRow("SIGHUP, stuck in a read") << "stuck" << 2 << QList<int> { SIGHUP } << SIGHUP;
    // With a grace time far longer than the test waits, only the second signal can end it.
    QTest::newRow("SIGTERM twice, stuck")
        << "stuck" << 600 << QList<int> { SIGTERM, SIGTERM } << SIGTERM;
    QTest::newRow("SIGTERM then SIGINT, stuck")
        << "stuck" << 600 << QList<int> { SIGTERM, SIGINT } << SIGINT;
}

void TestSignalQuit::terminationSignals()
{
    QFETCH(QString, mode);
    QFETCH(int, grace);
    QFETCH(QList<int>, sent);
    QFETCH(int, killedBy);

    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--child"), mode, QString::number(grace) });
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(10000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));

    for (int i = 0; i < sent.size(); ++i) {
        if (i > 0) {
            // The first signal alone has not ended a stuck child.
            QVERIFY(!child.waitForFinished(500));
        }
        QCOMPARE(::kill(pid_t(child.processId()), sent[i]), 0);
    }
    if (mode == QLatin1String("stuck") && sent.size() == 1) {
        // Not before the grace time: the loop could not see the request.
        QVERIFY(!child.waitForFinished(500));
    }
    QVERIFY2(child.waitForFinished(20000), "the child did not end");
    if (killedBy == 0) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("ended cleanly"));
    } else {
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(child.exitCode(), killedBy);
    }
}

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, argv[2], std::atoi(argv[3]));
    QCoreApplication app(argc, argv);
    TestSignalQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signalquit.moc"
