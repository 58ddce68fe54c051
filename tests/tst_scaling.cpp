// SPDX-License-Identifier: MIT
// Runs once at device pixel ratio 1 and once at 2: the layout in logical pixels must be the same,
// with the extra device pixels only adding sharpness.
#include "testsupport.h"

#include "app/designscale.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"

#include <QLabel>
#include <QSlider>
#include <QTest>

#include <memory>

class TestScaling : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sameLogicalGeometry_data();
    void sameLogicalGeometry();
    void switchDropScalesLikeTheRest();
    void fontsScale();
    void paintedAtFullDeviceResolution();

private:
};

void TestScaling::init()
{
    setUpWindowTest(false);
    QVERIFY(showCircuitWindow());
}

void TestScaling::cleanup() { tearDownWindowTest(); }

void TestScaling::sameLogicalGeometry_data()
{
    // Expected logical rectangles: design pixels times 96 / 120, edges rounded.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("board") << "Shape22" << QRect(8, 45, 954, 480);
    QTest::newRow("upper rail") << "Shape2" << QRect(216, 58, 694, 3);
    QTest::newRow("first driver") << "imPowerSupply1" << QRect(64, 88, 174, 130);
    QTest::newRow("led") << "shLed" << QRect(500, 391, 40, 40);
    QTest::newRow("red pot") << "tbPot1" << QRect(32, 538, 800, 24);
    QTest::newRow("blue value") << "edBlue" << QRect(910, 621, 52, 26);
    QTest::newRow("switch area") << "imSwitch" << QRect(840, 477, 38, 27);
}

void TestScaling::sameLogicalGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* widget = circuitWindow()->centralWidget()->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(circuitWindow()->centralWidget()->size(), QSize(970, 652));
}

void TestScaling::switchDropScalesLikeTheRest()
{
    ui().imSwitch->click();
    QCOMPARE(ui().shSwitchH->y(), 500); // 625 design pixels
    QCOMPARE(ui().shSwitchV->y(), 487); // 609
    QCOMPARE(ui().imSwitch->y(), 484); // 605
}

void TestScaling::fontsScale()
{
    QCOMPARE(ui().laLed->font().pixelSize(), 14); // 18 design pixels
    QCOMPARE(ui().laVoltage1->font().pixelSize(), 14); // 17
    QVERIFY(ui().laVoltage1->font().bold());
    auto* heading
        = circuitWindow()->centralWidget()->findChild<QLabel*>(QStringLiteral("StaticText1"));
    QCOMPARE(heading->font().pixelSize(), 16); // 20
}

void TestScaling::paintedAtFullDeviceResolution()
{
    const qreal ratio = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
    QCOMPARE(circuitWindow()->devicePixelRatioF(), ratio > 0 ? ratio : 1.0);
    const QImage led = ui().shLed->grab().toImage();
    QCOMPARE(led.size(), QSize(40, 40) * circuitWindow()->devicePixelRatioF());
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
