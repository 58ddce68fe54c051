// SPDX-License-Identifier: MIT
// The program reads JPEG pictures and PNG icons only; no other image plugin may be loaded and
// kept mapped for the whole run. A process of its own: anything else reading an image by format
// detection would load every plugin first.
#include "testsupport.h"

#include "app/applicationstyle.h"
#include "app/pngfilesiconengine.h"
#include "startup.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

class TestImagePlugins : public QObject {
    Q_OBJECT

private slots:
    void onlyTheJpegPlugin();
    void overflowArrowAsQtDrawsIt_data();
    void overflowArrowAsQtDrawsIt();
};

void TestImagePlugins::onlyTheJpegPlugin()
{
    failOnQtWarnings();
    const DataDirectory data;
    MessageCapture capture;
    const ZarnovWindows windows = startZarnov();
    const CircuitControls circuit(mainWindowOf(windows));
    QVERIFY(QTest::qWaitForWindowExposed(circuit.window));
    // The window icon, read after the first frame.
    QTRY_VERIFY(!circuit.window->windowIcon().isNull());
    QCOMPARE(loadedImagePlugins(), QStringList());

    // The menu bar's overflow arrow is still there, for the day the menus do not fit.
    const auto* arrow = circuit.window->menuBar()->findChild<QToolButton*>();
    QVERIFY(arrow);
    QVERIFY(!arrow->icon().isNull());
    QVERIFY(!arrow->icon().availableSizes().isEmpty());

    // A preset reads the driver-stage picture.
    circuit.mSimulationResetRed->trigger();
    QVERIFY(capture.messages.isEmpty());
#ifdef Q_OS_WIN
    QCOMPARE(loadedImagePlugins(), QStringList { QStringLiteral("qjpeg.dll") });
#else
    QCOMPARE(loadedImagePlugins(), QStringList { QStringLiteral("libqjpeg.so") });
#endif
}

void TestImagePlugins::overflowArrowAsQtDrawsIt_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rightToLeft");

    const QList<QSize> sizes { { 16, 16 }, { 8, 5 }, { 12, 12 }, { 24, 24 }, { 64, 64 },
        { 4, 16 } };
    for (const QSize& size : sizes) {
        for (const qreal ratio : { 1.0, 2.0 }) {
            for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active }) {
                QTest::addRow("%dx%d@%g mode %d", size.width(), size.height(), ratio, int(mode))
                    << size << ratio << int(mode) << false;
            }
        }
    }
    QTest::newRow("right to left, 16x16@1") << QSize(16, 16) << 1.0 << int(QIcon::Normal) << true;
    QTest::newRow("right to left, 16x16@2") << QSize(16, 16) << 2.0 << int(QIcon::Normal) << true;
}

// The arrow, decoded only when it shows, looks as the icon Qt makes of the same files.
void TestImagePlugins::overflowArrowAsQtDrawsIt()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(int, mode);
    QFETCH(bool, rightToLeft);
    // Qt's own icon of each file this Qt ships of the arrow's, at least the three every Qt 6 has.
    QIcon expected;
    const QStringList files
        = ApplicationStyle::overflowArrowFiles(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    for (const QString& file : files) {
        const QPixmap drawn = readPngFile(file);
        if (!drawn.isNull())
            expected.addPixmap(drawn);
    }
    QVERIFY(expected.availableSizes().size() >= 3);
    QStyleOption option;
    option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    const ApplicationStyle style;
    const QIcon arrow = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
    const auto iconMode = QIcon::Mode(mode);
    QCOMPARE(arrow.availableSizes(), expected.availableSizes());
    QCOMPARE(arrow.actualSize(size, iconMode), expected.actualSize(size, iconMode));
    const QPixmap shown = arrow.pixmap(size, ratio, iconMode);
    const QPixmap reference = expected.pixmap(size, ratio, iconMode);
    QCOMPARE(shown.devicePixelRatio(), reference.devicePixelRatio());
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
        reference.toImage().convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestImagePlugins)
#include "tst_imageplugins.moc"
