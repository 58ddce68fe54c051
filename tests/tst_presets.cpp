// SPDX-License-Identifier: MIT
#include "testsupport.h"

#include "circuit/circuitboard.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A picture file as a control should hold it: decoded by Qt's own reader straight to the
// control's device pixels.
QImage fileAsShown(const QString& name, const PictureWidget* picture)
{
    QImageReader reader(name);
    reader.setScaledSize(picture->pixelSize());
    return reader.read();
}

} // namespace

class TestPresets : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void presets_data();
    void presets();
    void ledType_data();
    void ledType();
    void displayOptionsShowAtNextRefresh();
    void pictureFileErrors_data();
    void pictureFileErrors();
    void brokenFileInAnodeModeStopsHalfway();
    void brokenFileStillShowsTheLedOff();
    void exitEndsTheProgram();

private:
    QAction* action(const QString& name) const;
    QStringList values() const;
    QList<int> pots() const;
};

void TestPresets::init()
{
    setUpWindowTest();
    QVERIFY(showCircuitWindow());
}

void TestPresets::cleanup() { tearDownWindowTest(); }

QAction* TestPresets::action(const QString& name) const { return ui().item(name); }

QStringList TestPresets::values() const
{
    return { ui().edRed->text(), ui().edGreen->text(), ui().edBlue->text() };
}

QList<int> TestPresets::pots() const
{
    return { ui().tbPot1->value(), ui().tbPot2->value(), ui().tbPot3->value() };
}

void TestPresets::presets_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("label");

    const QStringList none { QStringLiteral(""), QStringLiteral(""), QStringLiteral("") };
    QTest::newRow("red, closed") << "mSimulationResetRed" << true << QList<int> { 10000, 0, 0 }
                                 << QStringList { QStringLiteral("255"), QStringLiteral("0"),
                                        QStringLiteral("0") }
                                 << QStringLiteral(" LED color = red ");
    QTest::newRow("green, closed")
        << "mSimulationResetGreen" << true << QList<int> { 0, 10000, 0 }
        << QStringList { QStringLiteral("0"), QStringLiteral("255"), QStringLiteral("0") }
        << QStringLiteral(" LED color = lime ");
    QTest::newRow("blue, closed") << "mSimulationResetBlue" << true << QList<int> { 0, 0, 10000 }
                                  << QStringList { QStringLiteral("0"), QStringLiteral("0"),
                                         QStringLiteral("255") }
                                  << QStringLiteral(" LED color = blue ");
    QTest::newRow("all on, closed")
        << "mSimulationResetAllOn" << true << QList<int> { 10000, 10000, 10000 }
        << QStringList { QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("255") }
        << QStringLiteral(" LED color = white ");
    QTest::newRow("all off, closed")
        << "mSimulationResetAllOff" << true << QList<int> { 0, 0, 0 }
        << QStringList { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0") }
        << QStringLiteral(" LED color = black ");
    QTest::newRow("blue, open") << "mSimulationResetBlue" << false << QList<int> { 0, 0, 10000 }
                                << none << " LED is off ";
    QTest::newRow("all on, open") << "mSimulationResetAllOn" << false
                                  << QList<int> { 10000, 10000, 10000 } << none << " LED is off ";
}

void TestPresets::presets()
{
    QFETCH(QString, item);
    QFETCH(bool, closed);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, shown);
    QFETCH(QString, label);
    const CircuitControls& w = ui();

    // Start away from every preset so that each slider really moves.
    w.tbPot1->setValue(1234);
    w.tbPot2->setValue(2345);
    w.tbPot3->setValue(3456);
    if (closed)
        w.imSwitch->click();
    QSignalSpy moved1(w.tbPot1, &QSlider::valueChanged);

    action(item)->trigger();

    QCOMPARE(pots(), positions);
    QCOMPARE(QStringList({ w.edPot1->text(), w.edPot2->text(), w.edPot3->text() }),
        QStringList({ QString::number(positions[0]), QString::number(positions[1]),
            QString::number(positions[2]) }));
    QCOMPARE(moved1.count(), 1);
    QCOMPARE(values(), shown);
    QCOMPARE(w.switchClosed(), closed);
    QVERIFY(w.laLedColor->isVisible());
    QCOMPARE(w.laLedColor->text(), label);
    if (closed) {
        const auto level = [](int p) { return p == 10000 ? 255 : 0; };
        QCOMPARE(w.shLed->brushColor(),
            QColor(level(positions[0]), level(positions[1]), level(positions[2])));
    } else {
        QCOMPARE(w.shLed->brushColor(), w.formColor());
    }
    QVERIFY(m_capture->messages.isEmpty());
}

void TestPresets::ledType_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("anode");

    QTest::newRow("anode from a lit red LED")
        << QStringList { QStringLiteral("mSimulationResetRed"), QStringLiteral("switch"),
               QStringLiteral("mOptionsLedAnode") }
        << true;
    QTest::newRow("anode with the sliders already at 0")
        << QStringList { QStringLiteral("switch"), QStringLiteral("mOptionsLedAnode") } << true;
    QTest::newRow("anode twice") << QStringList { QStringLiteral("mOptionsLedAnode"),
        QStringLiteral("mSimulationResetAllOn"), QStringLiteral("switch"),
        QStringLiteral("mOptionsLedAnode") }
                                 << true;
    QTest::newRow("back to cathode") << QStringList { QStringLiteral("mOptionsLedAnode"),
        QStringLiteral("mSimulationResetGreen"), QStringLiteral("switch"),
        QStringLiteral("mOptionsLedCathode") }
                                     << false;
    QTest::newRow("cathode again from the start")
        << QStringList { QStringLiteral("mSimulationResetBlue"), QStringLiteral("switch"),
               QStringLiteral("mOptionsLedCathode") }
        << false;
}

void TestPresets::ledType()
{
    QFETCH(QStringList, items);
    QFETCH(bool, anode);
    const CircuitControls& w = ui();

    const QImage cathodePicture = fileAsShown(QStringLiteral("power_supply.jpg"), w.imPowerSupply1);
    const QImage anodePicture = fileAsShown(QStringLiteral("power_supply2.jpg"), w.imPowerSupply1);
    QVERIFY(cathodePicture != anodePicture);

    for (const QString& item : items) {
        if (item == QLatin1String("switch"))
            w.imSwitch->click();
        else
            action(item)->trigger();
    }

    QCOMPARE(w.ledType(), anode ? QStringLiteral("anode") : QStringLiteral("cathode"));
    QCOMPARE(w.mOptionsLedAnode->isChecked(), anode);
    QCOMPARE(w.mOptionsLedCathode->isChecked(), !anode);
    QCOMPARE(w.laLed->text(),
        anode ? QStringLiteral("Common anode RGB LED") : QStringLiteral("Common cathode RGB LED"));
    QCOMPARE(w.laVoltage1->text(), anode ? QStringLiteral("GND") : QStringLiteral("+5V"));
    QCOMPARE(w.laVoltage2->text(), anode ? QStringLiteral("+5V") : QStringLiteral("GND"));
    const QString type = anode ? QStringLiteral("8550") : QStringLiteral("8050");
    QCOMPARE(QStringList({ w.laT1->text(), w.laT2->text(), w.laT3->text() }),
        QStringList({ type, type, type }));
    for (PictureWidget* picture : { w.imPowerSupply1, w.imPowerSupply2, w.imPowerSupply3 })
        QVERIFY(picture->image() == (anode ? anodePicture : cathodePicture));
    // The screen shows the file's drawing, not the other one.
    PictureWidget expected;
    expected.resize(w.imPowerSupply2->size());
    expected.setImage(anode ? anodePicture : cathodePicture);
    PictureWidget other;
    other.resize(w.imPowerSupply2->size());
    other.setImage(anode ? cathodePicture : anodePicture);
    const auto rendered = [](QWidget* widget) {
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage shown = rendered(w.imPowerSupply2);
    QCOMPARE(shown, rendered(&expected));
    QVERIFY(shown != rendered(&other));

    QVERIFY(!w.switchClosed());
    QCOMPARE(pots(), QList<int>({ 0, 0, 0 }));
    QCOMPARE(w.edPot1->text(), QStringLiteral("0"));
    QCOMPARE(values(), QStringList({ QStringLiteral(""), QStringLiteral(""), QStringLiteral("") }));
    QVERIFY(w.laLedColor->isVisible());
    QCOMPARE(w.laLedColor->text(), QStringLiteral(" LED is off "));
    QCOMPARE(w.shLed->brushColor(), w.formColor());
    QVERIFY(m_capture->messages.isEmpty());
}

void TestPresets::displayOptionsShowAtNextRefresh()
{
    const CircuitControls& w = ui();
    w.imSwitch->click();
    w.tbPot1->setValue(1000);
    w.tbPot2->setValue(1000);
    w.tbPot3->setValue(1000);
    QCOMPARE(values(),
        QStringList({ QStringLiteral("26"), QStringLiteral("26"), QStringLiteral("26") }));
    QCOMPARE(w.shLed->brushStyle(), Qt::SolidPattern);

    action(QStringLiteral("mOptionsRGBHex"))->trigger();
    action(QStringLiteral("mOptionsNoBrightness"))->trigger();
    QVERIFY(w.mOptionsRGBHex->isChecked());
    QVERIFY(!w.mOptionsRGBDec->isChecked());
    QVERIFY(!w.mOptionsNoBrightness->isChecked());
    QCOMPARE(values(),
        QStringList({ QStringLiteral("26"), QStringLiteral("26"), QStringLiteral("26") }));
    QCOMPARE(w.shLed->brushStyle(), Qt::SolidPattern);

    w.tbPot3->setValue(1010);
    QCOMPARE(values(),
        QStringList({ QStringLiteral("1A"), QStringLiteral("1A"), QStringLiteral("1A") }));
    QCOMPARE(w.shLed->brushStyle(), Qt::BDiagPattern);

    // Choosing what is already chosen keeps it; the next refresh goes back to decimal.
    action(QStringLiteral("mOptionsRGBHex"))->trigger();
    QVERIFY(w.mOptionsRGBHex->isChecked());
    action(QStringLiteral("mOptionsRGBDec"))->trigger();
    action(QStringLiteral("mOptionsNoBrightness"))->trigger();
    QCOMPARE(values(),
        QStringList({ QStringLiteral("1A"), QStringLiteral("1A"), QStringLiteral("1A") }));
    w.imSwitch->click();
    w.imSwitch->click();
    QCOMPARE(values(),
        QStringList({ QStringLiteral("26"), QStringLiteral("26"), QStringLiteral("26") }));
    QCOMPARE(w.shLed->brushStyle(), Qt::SolidPattern);
}

void TestPresets::pictureFileErrors_data()
{
    QTest::addColumn<QByteArray>("content"); // empty with isNull: missing; "<dir>": a directory
    QTest::addColumn<QString>("error");

    QFile good(sourceDataFile(QStringLiteral("power_supply.jpg")));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray jpeg = good.readAll();
    QImage png(20, 20, QImage::Format_RGB32);
    png.fill(Qt::white);
    QByteArray pngData;
    QBuffer buffer(&pngData);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");

    QTest::newRow("missing") << QByteArray()
                             << QStringLiteral("Unable to open file \"power_supply.jpg\": ")
            + fileNotFoundReason();
    QTest::newRow("empty")
        << QByteArray("")
        << "File \"power_supply.jpg\" is not a readable JPEG picture: the file is "
           "empty";
    QTest::newRow("truncated") << jpeg.left(jpeg.size() / 2)
                               << "File \"power_supply.jpg\" is not a readable JPEG picture: the "
                                  "data is truncated";
    QTest::newRow("a PNG by that name")
        << pngData
        << "File \"power_supply.jpg\" is not a readable JPEG picture: it does not hold JPEG data";
    QTest::newRow("garbage after a JPEG header")
        << QByteArray("\xFF\xD8\xFF\xE0 this is not a picture \xFF\xD9")
        << "File \"power_supply.jpg\" is not a readable JPEG picture: the JPEG data cannot be "
           "decoded";
    QTest::newRow("a directory") << QByteArray("<dir>")
                                 << "Unable to open file \"power_supply.jpg\": is a directory";
}

void TestPresets::pictureFileErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    const CircuitControls& w = ui();

    w.imSwitch->click();
    action(QStringLiteral("mOptionsRGBHex"))->trigger();
    const QImage shownBefore = w.imPowerSupply1->image();
    m_data->remove(QStringLiteral("power_supply.jpg"));
    if (content == "<dir>")
        QVERIFY(QDir(m_data->path()).mkdir(QStringLiteral("power_supply.jpg")));
    else if (!content.isNull())
        m_data->write(QStringLiteral("power_supply.jpg"), content);

    // Nothing moves, so only the closing refresh could show the new hexadecimal choice.
    action(QStringLiteral("mSimulationResetAllOff"))->trigger();
    QCOMPARE(m_capture->errors(), QStringList({ error }));
    QCOMPARE(
        values(), QStringList({ QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0") }));
    QVERIFY(w.imPowerSupply1->image() == shownBefore);

    // Sliders that the preset moves have moved, and one report comes per preset.
    action(QStringLiteral("mSimulationResetRed"))->trigger();
    QCOMPARE(m_capture->errors().size(), 2);
    QCOMPARE(pots(), QList<int>({ 10000, 0, 0 }));
    QCOMPARE(w.edPot1->text(), QStringLiteral("10000"));
    QCOMPARE(values(),
        QStringList({ QStringLiteral("FF"), QStringLiteral("00"), QStringLiteral("00") }));
    QCOMPARE(w.laT1->text(), QStringLiteral("8050"));

    // Still running and usable once the file is back.
    m_data->restore(QStringLiteral("power_supply.jpg"));
    action(QStringLiteral("mSimulationResetGreen"))->trigger();
    QCOMPARE(m_capture->errors().size(), 2);
    QCOMPARE(values(),
        QStringList({ QStringLiteral("00"), QStringLiteral("FF"), QStringLiteral("00") }));
    QVERIFY(w.imPowerSupply1->image()
        == fileAsShown(QStringLiteral("power_supply.jpg"), w.imPowerSupply1));
}

void TestPresets::brokenFileInAnodeModeStopsHalfway()
{
    const CircuitControls& w = ui();
    m_data->remove(QStringLiteral("power_supply2.jpg"));
    action(QStringLiteral("mSimulationResetAllOn"))->trigger();
    w.imSwitch->click();

    action(QStringLiteral("mOptionsLedAnode"))->trigger();
    QCOMPARE(m_capture->errors(),
        QStringList({ QStringLiteral("Unable to open file \"power_supply2.jpg\": ")
            + fileNotFoundReason() }));
    // Done before the failing picture: check marks, switch, sliders and the three captions.
    QVERIFY(w.mOptionsLedAnode->isChecked());
    QVERIFY(!w.switchClosed());
    QCOMPARE(pots(), QList<int>({ 0, 0, 0 }));
    QCOMPARE(w.laLed->text(), QStringLiteral("Common anode RGB LED"));
    QCOMPARE(w.laVoltage1->text(), QStringLiteral("GND"));
    QCOMPARE(w.laVoltage2->text(), QStringLiteral("+5V"));
    // Not done after it: the transistor types and the closing refresh.
    QCOMPARE(w.laT1->text(), QStringLiteral("8050"));
    QCOMPARE(w.laT3->text(), QStringLiteral("8050"));

    m_data->restore(QStringLiteral("power_supply2.jpg"));
    action(QStringLiteral("mOptionsLedAnode"))->trigger();
    QCOMPARE(m_capture->errors().size(), 1);
    QCOMPARE(w.laT2->text(), QStringLiteral("8550"));
}

void TestPresets::brokenFileStillShowsTheLedOff()
{
    // Sliders at 0: no slider handler runs, so only the failing handler itself can show that
    // the switch has opened.
    const CircuitControls& w = ui();
    w.imSwitch->click();
    QCOMPARE(
        values(), QStringList({ QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0") }));
    m_data->remove(QStringLiteral("power_supply2.jpg"));

    action(QStringLiteral("mOptionsLedAnode"))->trigger();
    QCOMPARE(m_capture->errors().size(), 1);
    QVERIFY(!w.switchClosed());
    QCOMPARE(values(), QStringList({ QStringLiteral(""), QStringLiteral(""), QStringLiteral("") }));
    QVERIFY(!w.laLedColor->isHidden());
    QCOMPARE(w.laLedColor->text(), QStringLiteral(" LED is off "));
    QCOMPARE(w.shLed->brushColor(), w.formColor());
    QCOMPARE(w.laT1->text(), QStringLiteral("8050"));
}

void TestPresets::exitEndsTheProgram()
{
    // The real event loop must end by itself once Exit closes the window.
    QTimer::singleShot(
        0, circuitWindow(), [this] { action(QStringLiteral("mSimulationExit"))->trigger(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!circuitWindow()->isVisible());
}

QTEST_MAIN(TestPresets)
#include "tst_presets.moc"
