// SPDX-License-Identifier: MIT
// Undo and redo: each kind of step taken back and done again through the real menu items and
// keys, the circuit compared field by field; a drag and a run of keys as one step; the pictures
// kept; a picture that fails reported as for its command; what the reader hears.
#include "testsupport.h"

#include "circuit/announcer.h"
#include "circuit/circuithistory.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {

// Everything undo puts back, one line per field, so that a failure names the field.
QStringList circuitOf(const CircuitControls& w, bool withDisplay = true)
{
    const auto checked = [](const QAction* item) {
        return item->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    };
    const auto picture = [](const PictureWidget* p) {
        return p->image().isNull() ? QStringLiteral("drawing %1").arg(int(p->drawing()))
                                   : QStringLiteral("picture %1").arg(p->image().cacheKey());
    };
    QStringList lines {
        QStringLiteral("pots %1 %2 %3")
            .arg(w.tbPot1->value())
            .arg(w.tbPot2->value())
            .arg(w.tbPot3->value()),
        QStringLiteral("pot boxes %1 %2 %3")
            .arg(w.edPot1->text(), w.edPot2->text(), w.edPot3->text()),
        QStringLiteral("switch closed %1, lever at %2, click area at %3")
            .arg(w.switchClosed())
            .arg(w.shSwitchH->y())
            .arg(w.imSwitch->y()),
        QStringLiteral("LedType ") + w.ledType(),
        QStringLiteral("Common cathode ") + checked(w.mOptionsLedCathode),
        QStringLiteral("Common anode ") + checked(w.mOptionsLedAnode),
        QStringLiteral("Decimal ") + checked(w.mOptionsRGBDec),
        QStringLiteral("Hexadecimal ") + checked(w.mOptionsRGBHex),
        QStringLiteral("Disable LED brightness ") + checked(w.mOptionsNoBrightness),
        QStringLiteral("board %1 | %2 | %3 | %4 %5 %6")
            .arg(w.laLed->text(), w.laVoltage1->text(), w.laVoltage2->text(), w.laT1->text(),
                w.laT2->text(), w.laT3->text()),
        QStringLiteral("stages ") + picture(w.imPowerSupply1) + QLatin1Char(' ')
            + picture(w.imPowerSupply2) + QLatin1Char(' ') + picture(w.imPowerSupply3),
    };
    if (withDisplay) {
        lines << QStringLiteral("values %1 %2 %3")
                     .arg(w.edRed->text(), w.edGreen->text(), w.edBlue->text())
              << QStringLiteral("LED %1 pattern %2")
                     .arg(w.shLed->brushColor().name())
                     .arg(int(w.shLed->brushStyle()))
              << QStringLiteral("label ")
                + (w.laLedColor->isVisible() ? w.laLedColor->text() : QStringLiteral("hidden"));
    }
    return lines;
}

} // namespace

class TestUndo : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachKindOfStep_data();
    void eachKindOfStep();
    void dragAndKeyRunsAreOneStep();
    void newChangeDropsRedo();
    void boundedAndNamed();
    void picturesKeptOrReportedAsTheCommand();
    void readerHearsWhatWasUndoneThenTheLed();

private:
    const CircuitControls& w() const { return ui(); }
    QAction* item(const char* name) const { return ui().item(QLatin1String(name)); }
    void press(const QKeySequence& keys) { QTest::keySequence(circuitWindow(), keys); }
};

void TestUndo::init()
{
    setUpWindowTest();
    QVERIFY(showCircuitWindow());
    QVERIFY(QTest::qWaitForWindowActive(circuitWindow()));
}

void TestUndo::cleanup()
{
    const QStringList errors = m_capture->errors();
    tearDownWindowTest();
    if (QTest::currentTestFunction() != QByteArray("picturesKeptOrReportedAsTheCommand"))
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestUndo::eachKindOfStep_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("name"); // as Undo and Redo name it
    // The display options' commands leave the display to the next refresh; undo and redo end
    // with one.
    QTest::addColumn<bool>("commandRefreshes");
    QTest::newRow("switch") << "switch"
                            << "Switch S" << true;
    QTest::newRow("preset") << "mSimulationResetGreen"
                            << "Reset green" << true;
    QTest::newRow("LED type") << "mOptionsLedAnode"
                              << "Common anode" << true;
    QTest::newRow("values") << "mOptionsRGBHex"
                            << "Hexadecimal" << false;
    QTest::newRow("brightness") << "mOptionsNoBrightness"
                                << "Disable LED brightness" << false;
    QTest::newRow("pot keys") << "keys"
                              << "P2 (green)" << true;
}

void TestUndo::eachKindOfStep()
{
    QFETCH(QString, step);
    QFETCH(QString, name);
    QFETCH(bool, commandRefreshes);
    // A lesson set up through the menus, the switch closed, a colour mixed: every field away
    // from its start.
    item("mSimulationResetAllOn")->trigger();
    w().imSwitch->click();
    w().tbPot1->setValue(4000);
    w().tbPot3->setValue(1200);
    const QStringList before = circuitOf(w());
    QCOMPARE(item("mSimulationUndo")->text(), QStringLiteral("Undo P3 (blue)"));

    if (step == QLatin1String("switch")) {
        QTest::mouseClick(w().imSwitch, Qt::LeftButton);
    } else if (step == QLatin1String("keys")) {
        w().tbPot2->setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(w().tbPot2, Qt::Key_PageDown);
    } else {
        item(step.toLatin1().constData())->trigger();
    }
    const QStringList after = circuitOf(w(), commandRefreshes);
    QVERIFY(after != before);
    QCOMPARE(item("mSimulationUndo")->text(), QStringLiteral("Undo ") + name);
    QVERIFY(!item("mSimulationRedo")->isEnabled());

    press(QKeySequence::Undo);
    QCOMPARE(circuitOf(w()), before);
    QCOMPARE(item("mSimulationRedo")->text(), QStringLiteral("Redo ") + name);
    QVERIFY(item("mSimulationRedo")->isEnabled());

    item("mSimulationRedo")->trigger();
    QCOMPARE(circuitOf(w(), commandRefreshes), after);
    QCOMPARE(item("mSimulationUndo")->text(), QStringLiteral("Undo ") + name);
    item("mSimulationUndo")->trigger();
    QCOMPARE(circuitOf(w()), before);
}

void TestUndo::dragAndKeyRunsAreOneStep()
{
    const int start = w().history().count();
    // A drag from the handle, many positions on the way: one step.
    QSlider* pot = w().tbPot1;
    const QPoint from = sliderHandle(pot).center();
    QTest::mousePress(pot, Qt::LeftButton, {}, from);
    for (int x = 1; x <= 10; ++x)
        QTest::mouseMove(pot, from + QPoint(x * pot->width() / 20, 0));
    QTest::mouseRelease(pot, Qt::LeftButton, {}, from + QPoint(pot->width() / 2, 0));
    const int dragged = pot->value();
    QVERIFY(dragged > 4000);
    QCOMPARE(w().history().count(), start + 1);
    // Keys on the same pot after the drag: a run of its own, however many keys.
    QTest::keyClick(pot, Qt::Key_Right);
    QTest::keyClick(pot, Qt::Key_Right);
    QTest::keyClick(pot, Qt::Key_PageUp);
    QCOMPARE(w().history().count(), start + 2);
    const int afterKeys = pot->value();
    // Another pot is another step; back on the first pot, the run there is a new one.
    w().tbPot2->setFocus();
    QTest::keyClick(w().tbPot2, Qt::Key_End);
    QTest::keyClick(w().tbPot2, Qt::Key_Left);
    QCOMPARE(w().history().count(), start + 3);
    pot->setFocus();
    QTest::keyClick(pot, Qt::Key_Home);
    QCOMPARE(w().history().count(), start + 4);
    // A click on the groove is a step of its own, as each drag is.
    QTest::mouseClick(pot, Qt::LeftButton, {}, QPoint(pot->width() - 5, pot->height() / 2));
    QCOMPARE(pot->value(), 100);
    QCOMPARE(w().history().count(), start + 5);

    // Keys back to where the run started leave no step.
    QTest::keyClick(pot, Qt::Key_Right);
    QTest::keyClick(pot, Qt::Key_Left);
    QCOMPARE(pot->value(), 100);
    QCOMPARE(w().history().count(), start + 5);

    w().history().undo();
    QCOMPARE(pot->value(), 0);
    w().history().undo();
    QCOMPARE(pot->value(), afterKeys);
    w().history().undo();
    QCOMPARE(w().tbPot2->value(), 0);
    w().history().undo();
    QCOMPARE(pot->value(), dragged);
    w().history().undo();
    QCOMPARE(pot->value(), 0);
    QCOMPARE(w().history().index(), start);
}

void TestUndo::newChangeDropsRedo()
{
    item("mSimulationResetRed")->trigger();
    item("mSimulationResetBlue")->trigger();
    press(QKeySequence::Undo);
    QCOMPARE(item("mSimulationRedo")->text(), QStringLiteral("Redo Reset blue"));
    w().imSwitch->click();
    QVERIFY(!item("mSimulationRedo")->isEnabled());
    QCOMPARE(item("mSimulationRedo")->text(), QStringLiteral("Redo"));
    press(QKeySequence::Redo);
    QVERIFY(w().switchClosed());
    QCOMPARE(w().tbPot3->value(), 0);
    press(QKeySequence::Undo);
    press(QKeySequence::Undo);
    QCOMPARE(w().tbPot1->value(), 0);
    QVERIFY(!item("mSimulationUndo")->isEnabled());
    QCOMPARE(item("mSimulationUndo")->text(), QStringLiteral("Undo"));
    // A command that changes nothing is no step.
    item("mSimulationResetAllOff")->trigger();
    item("mOptionsRGBDec")->trigger();
    QVERIFY(!item("mSimulationUndo")->isEnabled());
}

void TestUndo::boundedAndNamed()
{
    // A hundred steps are kept, the oldest go.
    for (int i = 0; i < 105; ++i)
        w().imSwitch->click();
    QCOMPARE(w().history().count(), 100);
    for (int i = 0; i < 100; ++i)
        press(QKeySequence::Undo);
    QVERIFY(!item("mSimulationUndo")->isEnabled());
    // 105 clicks, 100 undone: the switch as after the fifth.
    QVERIFY(w().switchClosed());
}

void TestUndo::picturesKeptOrReportedAsTheCommand()
{
    item("mSimulationResetRed")->trigger();
    const QImage cathode = w().imPowerSupply1->image();
    item("mOptionsLedAnode")->trigger();
    // Neither picture file is there any more: undo and redo show the pictures they read.
    m_data->remove(QStringLiteral("power_supply.jpg"));
    m_data->remove(QStringLiteral("power_supply2.jpg"));
    const QStringList anode = circuitOf(w());
    press(QKeySequence::Undo);
    QCOMPARE(w().imPowerSupply1->image().cacheKey(), cathode.cacheKey());
    QCOMPARE(w().laT2->text(), QStringLiteral("8050"));
    press(QKeySequence::Redo);
    QCOMPARE(circuitOf(w()), anode);
    QVERIFY(m_capture->errors().isEmpty());

    // A picture of another size, after a zoom, is read again; the file that fails is reported
    // as the command reports it, and the step stops where the command would.
    m_data->restore(QStringLiteral("power_supply2.jpg"));
    scale().setZoom(1.25);
    QVERIFY(m_capture->errors().isEmpty());
    press(QKeySequence::Undo);
    QCOMPARE(m_capture->errors().size(), 1);
    QCOMPARE(w().tbPot1->value(), 10000);
    QCOMPARE(w().ledType(), QStringLiteral("cathode"));
    QCOMPARE(w().laLed->text(), QStringLiteral("Common cathode RGB LED"));
    QCOMPARE(w().laT1->text(), QStringLiteral("8550"));
    // Redo reads the file that is there.
    press(QKeySequence::Redo);
    QCOMPARE(m_capture->errors().size(), 1);
    QCOMPARE(w().imPowerSupply1->image().size(), w().imPowerSupply1->pixelSize());
    item("mOptionsLedCathode")->trigger();
    QCOMPARE(m_capture->errors().size(), 2);
    QCOMPARE(m_capture->errors().at(0), m_capture->errors().at(1));
}

void TestUndo::readerHearsWhatWasUndoneThenTheLed()
{
    // As in class: "Reset red" with the switch closed, Common anode by mistake, Ctrl+Z.
    w().imSwitch->click();
    item("mSimulationResetRed")->trigger();
    const QStringList lit = circuitOf(w());
    item("mOptionsLedAnode")->trigger();
    auto* announcer = circuitWindow()->findChild<Announcer*>();
    announcer->flush();
    QSignalSpy said(announcer, &Announcer::announced);
    press(QKeySequence::Undo);
    QCOMPARE(circuitOf(w()), lit);
    QTRY_COMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(),
        QStringLiteral("Undone: Common anode, Switch S, closed, red 255, green 0, blue 0: red"));
    press(QKeySequence::Redo);
    QTRY_COMPARE(said.size(), 2);
    QCOMPARE(said.at(1).at(0).toString(),
        QStringLiteral("Redone: Common anode, Switch S, open, LED off"));
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
