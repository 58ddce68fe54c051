// SPDX-License-Identifier: MIT
// Closing the circuit window ends the event loop at once, whatever happens next: a window shown
// right after the close (a box from a start-up step still queued) must not call the end off.
// The program's own event loop runs here, so this suite has a process of its own.
#include "testsupport.h"

#include <QApplication>
#include <QMetaObject>
#include <QTest>
#include <QTimer>

class TestCloseEnds : public WindowTest {
    Q_OBJECT

private slots:
    void init() { setUpWindowTest(); }
    void cleanup() { tearDownWindowTest(); }
    void closeEndsTheLoopBeforeAnotherWindowShows();
};

void TestCloseEnds::closeEndsTheLoopBeforeAnotherWindowShows()
{
    m_windows = startZarnov();
    QVERIFY(QTest::qWaitForWindowExposed(circuitWindow()));
    QWidget late;
    late.resize(100, 100);
    QMainWindow* main = circuitWindow();
    QTimer::singleShot(0, main, [main, &late] {
        // Waiting in the queue when the close comes, as a step after the first frame may be.
        QMetaObject::invokeMethod(
            &late, [&late] { late.show(); }, Qt::QueuedConnection);
        main->close();
    });
    // Should the close not end it, this does, with another code.
    QTimer::singleShot(3000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(TestCloseEnds)
#include "tst_closeends.moc"
