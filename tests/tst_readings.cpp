// SPDX-License-Identifier: MIT
// The readings are never clipped: the widest a pot's box shows ("10000") and the widest values
// ("255", "FF") keep a margin of background between their ink and the box's frame at every zoom
// step, in full screen and at the sizes fitted to a projector's small screens.
#include "testsupport.h"

#include "circuit/picturewidget.h"
#include "circuit/windowzoom.h"

#include <QAction>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {

// What a reading keeps at the least: two device pixels of background, as at the design size.
constexpr int LeastMargin = 2;

// Device pixels of background between a box's frame and its text, on each side.
struct Margins {
    int left = -1, top = -1, right = -1, bottom = -1;
    int least() const { return std::min({ left, top, right, bottom }); }
};

// The box as painted: its frame is the outermost line of pixels unlike the box's own
// background (two wide at the far edges), its text the ink inside that.
Margins marginsOf(QLineEdit* box)
{
    const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb base = box->palette().color(QPalette::Base).rgb() | 0xFF000000;
    const auto ink = [&](int x, int y) {
        const QRgb p = image.pixel(x, y) | 0xFF000000;
        return std::abs(qGray(p) - qGray(base)) > 40;
    };
    const int w = image.width();
    const int h = image.height();
    // The frame: the first and last rows and columns with ink, scanning from the box's middle.
    int frameLeft = 0, frameRight = w - 1, frameTop = 0, frameBottom = h - 1;
    while (frameLeft < w / 2 && !ink(frameLeft, h / 2))
        ++frameLeft;
    while (frameRight > w / 2 && !ink(frameRight, h / 2))
        --frameRight;
    while (frameTop < h / 2 && !ink(2, frameTop))
        ++frameTop;
    while (frameBottom > h / 2 && !ink(2, frameBottom))
        --frameBottom;
    // Past the frame's own width.
    while (frameLeft < w / 2 && ink(frameLeft, h / 2) && ink(frameLeft, 2))
        ++frameLeft;
    while (frameRight > w / 2 && ink(frameRight, h / 2) && ink(frameRight, 2))
        --frameRight;
    while (frameTop < h / 2 && ink(w / 2, frameTop) && ink(2, frameTop))
        ++frameTop;
    while (frameBottom > h / 2 && ink(w / 2, frameBottom) && ink(2, frameBottom))
        --frameBottom;
    QRect text;
    for (int y = frameTop; y <= frameBottom; ++y) {
        for (int x = frameLeft; x <= frameRight; ++x) {
            if (ink(x, y))
                text |= QRect(x, y, 1, 1);
        }
    }
    if (text.isEmpty())
        return {};
    return { text.left() - frameLeft, text.top() - frameTop, frameRight - text.right(),
        frameBottom - text.bottom() };
}

} // namespace

class TestReadings : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepAMargin_data();
    void keepAMargin();

private:
    QMainWindow* main() const { return circuitWindow(); }
};

void TestReadings::init()
{
    setUpWindowTest();
    m_windows = startZarnov();
    QVERIFY(QTest::qWaitForWindowExposed(main()));
}

void TestReadings::cleanup() { tearDownWindowTest(); }

void TestReadings::keepAMargin_data()
{
    QTest::addColumn<qreal>("zoom"); // 0 for full screen, below 0 for fitted to an area
    QTest::addColumn<QRect>("area");
    for (const qreal zoom : { 0.5, 0.67, 0.8, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0 })
        QTest::addRow("zoom %d %%", qRound(zoom * 100)) << zoom << QRect();
    QTest::newRow("full screen") << 0.0 << QRect();
    QTest::newRow("fitted to 640 x 480") << -1.0 << QRect(0, 0, 640, 480);
    QTest::newRow("fitted to 800 x 600") << -1.0 << QRect(0, 0, 800, 600);
}

void TestReadings::keepAMargin()
{
    QFETCH(qreal, zoom);
    QFETCH(QRect, area);
    const CircuitControls& w = ui();
    if (zoom > 0) {
        w.zoom().zoomTo(zoom);
    } else if (zoom == 0) {
        w.item(QStringLiteral("mOptionsFullScreen"))->trigger();
        QTRY_COMPARE(w.window->geometry(), w.window->screen()->geometry());
    } else {
        fitWindows(m_windows, area);
    }
    w.imSwitch->click();
    w.mSimulationResetAllOn->trigger();
    const struct {
        QLineEdit* box;
        QString text;
    } readings[] = { { w.edPot1, QStringLiteral("10000") }, { w.edPot3, QStringLiteral("10000") },
        { w.edRed, QStringLiteral("255") }, { w.edBlue, QStringLiteral("255") } };
    for (const auto& reading : readings) {
        QCOMPARE(reading.box->text(), reading.text);
        const Margins m = marginsOf(reading.box);
        QVERIFY2(m.least() >= LeastMargin,
            qPrintable(QStringLiteral("%1 \"%2\": %3 %4 %5 %6")
                           .arg(reading.box->objectName(), reading.text)
                           .arg(m.left)
                           .arg(m.top)
                           .arg(m.right)
                           .arg(m.bottom)));
    }
    w.mOptionsRGBHex->trigger();
    w.mSimulationResetAllOff->trigger();
    w.mSimulationResetAllOn->trigger();
    QCOMPARE(w.edGreen->text(), QStringLiteral("FF"));
    const Margins m = marginsOf(w.edGreen);
    QVERIFY2(m.least() >= LeastMargin,
        qPrintable(
            QStringLiteral("FF: %1 %2 %3 %4").arg(m.left).arg(m.top).arg(m.right).arg(m.bottom)));
}

QTEST_MAIN(TestReadings)
#include "tst_readings.moc"
