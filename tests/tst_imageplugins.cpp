// SPDX-License-Identifier: MIT
// The program reads JPEG pictures and PNG icons only; no other image plugin may be loaded and
// kept mapped for the whole run. A process of its own: anything else reading an image by format
// detection would load every plugin first.
#include "testsupport.h"

#include "circuit/rgbled.h"
#include "startup.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace {

// The image plugins mapped into this process, by file name.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return { QStringLiteral("(no /proc/self/maps)") };
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int at = line.indexOf("/imageformats/");
        if (at < 0)
            continue;
        const QString name = QString::fromLocal8Bit(line.mid(at + 14));
        if (!plugins.contains(name))
            plugins.append(name);
    }
    return plugins;
}

} // namespace

class TestImagePlugins : public QObject {
    Q_OBJECT

private slots:
    void onlyTheJpegPlugin();
};

void TestImagePlugins::onlyTheJpegPlugin()
{
    failOnQtWarnings();
    const DataDirectory data;
    MessageCapture capture;
    const ZarnovWindows windows = startZarnov();
    QVERIFY(QTest::qWaitForWindowExposed(windows.main.get()));
    // The window icon, read after the first frame.
    QTRY_VERIFY(!windows.main->windowIcon().isNull());
    QCOMPARE(loadedImagePlugins(), QStringList());

    // The menu bar's overflow arrow is still there, for the day the menus do not fit.
    const auto* arrow = windows.main->menuBar()->findChild<QToolButton*>();
    QVERIFY(arrow);
    QVERIFY(!arrow->icon().isNull());
    QVERIFY(!arrow->icon().availableSizes().isEmpty());

    // A preset reads the driver-stage picture.
    windows.main->mSimulationResetRed->trigger();
    QVERIFY(capture.messages.isEmpty());
    QCOMPARE(loadedImagePlugins(), QStringList { QStringLiteral("libqjpeg.so") });
}

QTEST_MAIN(TestImagePlugins)
#include "tst_imageplugins.moc"
