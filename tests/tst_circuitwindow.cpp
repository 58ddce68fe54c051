// SPDX-License-Identifier: MIT
#include "testsupport.h"

#include "app/designscale.h"
#include "circuit/circuitboard.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"
#include "colour/colourmodel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include <memory>

class TestCircuitWindow : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstShowing();
    void menuItemsAndCheckMarks();
    void switchClicksMoveTheLever_data();
    void switchClicksMoveTheLever();
    void display_data();
    void display();
    void ledFillAsPainted_data();
    void ledFillAsPainted();
    void openingKeepsTheLastPattern();
    void slidersFollowKeysAndWheel();
    void tabNeverReachesTheControls();

private:
    void clickSwitch(const QPoint& designPoint = { 1074, 613 });
};

void TestCircuitWindow::init()
{
    setUpWindowTest(false);
    QVERIFY(showCircuitWindow());
}

void TestCircuitWindow::cleanup()
{
    destroyWindows();
    const QStringList errors = m_capture->errors();
    const bool noMessages = m_capture->messages.isEmpty();
    tearDownWindowTest();
    QVERIFY2(noMessages, qPrintable(errors.join(QLatin1Char('\n'))));
}

// A real click on the window at a point of the design layout: Qt itself finds the control.
void TestCircuitWindow::clickSwitch(const QPoint& designPoint)
{
    QMainWindow* window = circuitWindow();
    QWidget* board = window->centralWidget();
    const QPoint inBoard(scale().dp(designPoint.x()), scale().dp(designPoint.y()));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, board->mapTo(window, inBoard));
}

void TestCircuitWindow::firstShowing()
{
    const CircuitControls& w = ui();
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Quorvel"));
    QVERIFY(!(w.window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(w.window->centralWidget()->size(), QSize(scale().dp(1212), scale().dp(815)));

    QCOMPARE(w.edPot1->text(), QStringLiteral("0"));
    QCOMPARE(w.edPot2->text(), QStringLiteral("0"));
    QCOMPARE(w.edPot3->text(), QStringLiteral("0"));
    QVERIFY(w.edRed->text().isEmpty());
    QVERIFY(w.edGreen->text().isEmpty());
    QVERIFY(w.edBlue->text().isEmpty());
    QVERIFY(w.laLedColor->isVisible());
    QCOMPARE(w.laLedColor->text(), QStringLiteral(" LED is off "));
    QCOMPARE(w.shLed->brushColor(), w.formColor());

    QCOMPARE(w.laPot1->text(), QStringLiteral("P\u2081"));
    QCOMPARE(w.laPot2->text(), QStringLiteral("P\u2082"));
    QCOMPARE(w.laPot3->text(), QStringLiteral("P\u2083"));
    QCOMPARE(w.ledType(), QStringLiteral("cathode"));
    QVERIFY(!w.switchClosed());

    for (QLineEdit* box : { w.edPot1, w.edRed }) {
        QVERIFY(box->isReadOnly());
        QVERIFY(box->alignment() & Qt::AlignRight);
    }
    QCOMPARE(w.tbPot1->maximum(), 10000);
}

void TestCircuitWindow::menuItemsAndCheckMarks()
{
    // Walks the real menu bar: order, captions, names and check marks at start.
    QStringList seen;
    std::function<void(QMenu*, int)> walk = [&](QMenu* menu, int depth) {
        for (QAction* action : menu->actions()) {
            QString line = QString(depth * 2, QLatin1Char(' ')) + action->objectName()
                + QStringLiteral(" \"") + action->text() + QStringLiteral("\"");
            if (action->isCheckable())
                line += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
            seen.append(line);
            if (action->menu())
                walk(action->menu(), depth + 1);
        }
    };
    for (QAction* top : circuitWindow()->menuBar()->actions()) {
        seen.append(
            top->menu()->objectName() + QStringLiteral(" \"") + top->text() + QStringLiteral("\""));
        walk(top->menu(), 1);
    }
    const QStringList expected = {
        QStringLiteral("mSimulation \"Simulation\""),
        QStringLiteral("  mSimulationResetAllOff \"Reset all off\""),
        QStringLiteral("  mSimulationResetAllOn \"Reset all on\""),
        QStringLiteral("  mSimulationResetRed \"Reset red\""),
        QStringLiteral("  mSimulationResetGreen \"Reset green\""),
        QStringLiteral("  mSimulationResetBlue \"Reset blue\""),
        QStringLiteral("   \"\""),
        QStringLiteral("  mSimulationUndo \"Undo\""),
        QStringLiteral("  mSimulationRedo \"Redo\""),
        QStringLiteral("   \"\""),
        QStringLiteral("  mSimulationCopyPicture \"Copy circuit picture\""),
        QStringLiteral("   \"\""),
        QStringLiteral("  mSimulationExit \"Exit\""),
        QStringLiteral("mOptions \"Options\""),
        QStringLiteral("   \"RGB LED type\""),
        QStringLiteral("    mOptionsLedCathode \"Common cathode\" [x]"),
        QStringLiteral("    mOptionsLedAnode \"Common anode\" [ ]"),
        QStringLiteral("   \"RGB values display\""),
        QStringLiteral("    mOptionsRGBDec \"Decimal\" [x]"),
        QStringLiteral("    mOptionsRGBHex \"Hexadecimal\" [ ]"),
        QStringLiteral("  mOptionsNoBrightness \"Disable LED brightness\" [x]"),
        QStringLiteral("   \"Language\""),
        // English first, then each language by its code, named in its own words.
        QStringLiteral("    mOptionsLanguage_en \"English\" [x]"),
        QStringLiteral(
            "    mOptionsLanguage_ar \"\u0627\u0644\u0639\u0631\u0628\u064a\u0629\" [ ]"),
        QStringLiteral("    mOptionsLanguage_de \"Deutsch\" [ ]"),
        QStringLiteral("    mOptionsLanguage_es \"Espa\u00f1ol\" [ ]"),
        QStringLiteral("    mOptionsLanguage_fr \"Fran\u00e7ais\" [ ]"),
        QStringLiteral("    mOptionsLanguage_it \"Italiano\" [ ]"),
        QStringLiteral("    mOptionsLanguage_ja \"\u65e5\u672c\u8a9e\" [ ]"),
        QStringLiteral("    mOptionsLanguage_nl \"Nederlands\" [ ]"),
        QStringLiteral("    mOptionsLanguage_pl \"Polski\" [ ]"),
        QStringLiteral("    mOptionsLanguage_pt_BR \"Portugu\u00eas (Brasil)\" [ ]"),
        QStringLiteral("    mOptionsLanguage_tr \"T\u00fcrk\u00e7e\" [ ]"),
        QStringLiteral("    mOptionsLanguage_uk "
                       "\"\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430\" [ ]"),
        QStringLiteral("    mOptionsLanguage_zh_CN \"\u4e2d\u6587\uff08\u7b80\u4f53\uff09\" [ ]"),
        QStringLiteral("   \"\""),
        QStringLiteral("  mOptionsZoomIn \"Zoom in\""),
        QStringLiteral("  mOptionsZoomOut \"Zoom out\""),
        QStringLiteral("  mOptionsZoomActual \"Actual size\""),
        QStringLiteral("  mOptionsFullScreen \"Full screen\" [ ]"),
        QStringLiteral("mHelp \"Help\""),
        QStringLiteral("  mHelpHelp \"Help\""),
        QStringLiteral("  mHelpAbout \"About\""),
    };
    QCOMPARE(seen, expected);
    QVERIFY(circuitWindow()->findChild<QMenu*>(QStringLiteral("mOptionsLed")));
    QVERIFY(circuitWindow()->findChild<QMenu*>(QStringLiteral("mOptionsRGB")));
}

void TestCircuitWindow::switchClicksMoveTheLever_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::newRow("on the stem") << QPoint(1074, 605);
    QTest::newRow("on the bar") << QPoint(1060, 620);
    QTest::newRow("empty corner") << QPoint(1095, 598);
}

void TestCircuitWindow::switchClicksMoveTheLever()
{
    QFETCH(QPoint, where);
    const CircuitControls& w = ui();
    const int left = w.shSwitchH->x();

    clickSwitch(where);
    QVERIFY(w.switchClosed());
    QCOMPARE(w.shSwitchH->y(), scale().dp(625));
    QCOMPARE(w.shSwitchV->y(), scale().dp(609));
    QCOMPARE(w.imSwitch->y(), scale().dp(605));
    QCOMPARE(w.shSwitchH->x(), left);
    QCOMPARE(w.edRed->text(), QStringLiteral("0"));

    // The click area moved down with the lever; a click at the same point still reaches it.
    clickSwitch(where + QPoint(0, 9));
    QVERIFY(!w.switchClosed());
    QCOMPARE(w.shSwitchH->y(), scale().dp(616));
    QCOMPARE(w.shSwitchV->y(), scale().dp(600));
    QCOMPARE(w.imSwitch->y(), scale().dp(596));
    QVERIFY(w.edRed->text().isEmpty());
}

void TestCircuitWindow::display_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<bool>("brightness");
    QTest::addColumn<QList<int>>("pots");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("label"); // empty: hidden
    QTest::addColumn<QColor>("fill"); // invalid: the window's background colour
    QTest::addColumn<int>("pattern");

    const QColor off;
    QTest::newRow("open: only the pot boxes change")
        << false << false << false << QList<int> { 10000, 0, 0 }
        << QStringList { QStringLiteral(""), QStringLiteral(""), QStringLiteral("") }
        << " LED is off " << off << int(Qt::SolidPattern);
    QTest::newRow("closed at zero: black solid")
        << true << false << false << QList<int> { 0, 0, 0 }
        << QStringList { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0") }
        << " LED color = black " << QColor(0, 0, 0) << int(Qt::SolidPattern);
    QTest::newRow("zero with brightness: single hatch")
        << true << false << true << QList<int> { 0, 0, 0 }
        << QStringList { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0") }
        << " LED color = black " << QColor(0, 0, 0) << int(Qt::BDiagPattern);
    QTest::newRow("3000 each: cross-hatch, no name")
        << true << false << true << QList<int> { 3000, 3000, 3000 }
        << QStringList { QStringLiteral("76"), QStringLiteral("76"), QStringLiteral("76") }
        << QStringLiteral("") << QColor(76, 76, 76) << int(Qt::DiagCrossPattern);
    QTest::newRow("4000 red: solid")
        << true << false << true << QList<int> { 4000, 0, 0 }
        << QStringList { QStringLiteral("102"), QStringLiteral("0"), QStringLiteral("0") } << ""
        << QColor(102, 0, 0) << int(Qt::SolidPattern);
    QTest::newRow("red in decimal")
        << true << false << false << QList<int> { 10000, 0, 0 }
        << QStringList { QStringLiteral("255"), QStringLiteral("0"), QStringLiteral("0") }
        << " LED color = red " << QColor(255, 0, 0) << int(Qt::SolidPattern);
    QTest::newRow("red in hexadecimal")
        << true << true << false << QList<int> { 10000, 0, 0 }
        << QStringList { QStringLiteral("FF"), QStringLiteral("00"), QStringLiteral("00") }
        << " LED color = red " << QColor(255, 0, 0) << int(Qt::SolidPattern);
    QTest::newRow("100 200 300: unnamed")
        << true << false << false << QList<int> { 100, 200, 300 }
        << QStringList { QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("8") } << ""
        << QColor(3, 5, 8) << int(Qt::SolidPattern);
    QTest::newRow("green 3000 in hexadecimal")
        << true << true << false << QList<int> { 0, 3000, 0 }
        << QStringList { QStringLiteral("00"), QStringLiteral("4C"), QStringLiteral("00") } << ""
        << QColor(0, 76, 0) << int(Qt::SolidPattern);
    QTest::newRow("blue and red: magenta")
        << true << true << false << QList<int> { 10000, 0, 10000 }
        << QStringList { QStringLiteral("FF"), QStringLiteral("00"), QStringLiteral("FF") }
        << QStringLiteral(" LED color = magenta ") << QColor(255, 0, 255) << int(Qt::SolidPattern);
}

void TestCircuitWindow::display()
{
    QFETCH(bool, closed);
    QFETCH(bool, hex);
    QFETCH(bool, brightness);
    QFETCH(QList<int>, pots);
    QFETCH(QStringList, values);
    QFETCH(QString, label);
    QFETCH(QColor, fill);
    QFETCH(int, pattern);
    const CircuitControls& w = ui();

    if (hex)
        w.mOptionsRGBHex->trigger();
    if (brightness)
        w.mOptionsNoBrightness->trigger();
    QCOMPARE(w.mOptionsRGBHex->isChecked(), hex);
    QCOMPARE(w.mOptionsRGBDec->isChecked(), !hex);
    QCOMPARE(w.mOptionsNoBrightness->isChecked(), !brightness);
    if (closed)
        clickSwitch();

    // Moved from code, the sliders raise the same handlers as a user's drag.
    QSlider* sliders[] = { w.tbPot1, w.tbPot2, w.tbPot3 };
    QLineEdit* potBoxes[] = { w.edPot1, w.edPot2, w.edPot3 };
    for (int i = 0; i < 3; ++i) {
        sliders[i]->setValue(pots[i]);
        QCOMPARE(potBoxes[i]->text(), QString::number(pots[i]));
    }

    QCOMPARE(QStringList({ w.edRed->text(), w.edGreen->text(), w.edBlue->text() }), values);
    QCOMPARE(w.laLedColor->isVisible(), !label.isEmpty());
    if (!label.isEmpty())
        QCOMPARE(w.laLedColor->text(), label);
    QCOMPARE(w.shLed->brushColor(), fill.isValid() ? fill : w.formColor());
    QCOMPARE(int(w.shLed->brushStyle()), pattern);
}

void TestCircuitWindow::ledFillAsPainted_data()
{
    QTest::addColumn<QList<int>>("pots");
    QTest::addColumn<bool>("brightness");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("gaps");

    QTest::newRow("red solid") << QList<int> { 10000, 0, 0 } << false << QColor(255, 0, 0) << false;
    QTest::newRow("black solid") << QList<int> { 0, 0, 0 } << false << QColor(0, 0, 0) << false;
    QTest::newRow("black hatched") << QList<int> { 0, 0, 0 } << true << QColor(0, 0, 0) << true;
    QTest::newRow("dim blue cross-hatched")
        << QList<int> { 0, 0, 3000 } << true << QColor(0, 0, 76) << true;
}

void TestCircuitWindow::ledFillAsPainted()
{
    QFETCH(QList<int>, pots);
    QFETCH(bool, brightness);
    QFETCH(QColor, fill);
    QFETCH(bool, gaps);
    const CircuitControls& w = ui();

    if (brightness)
        w.mOptionsNoBrightness->trigger();
    clickSwitch();
    w.tbPot1->setValue(pots[0]);
    w.tbPot2->setValue(pots[1]);
    w.tbPot3->setValue(pots[2]);

    // What the board shows inside the LED circle, away from its outline.
    const QImage board = w.window->centralWidget()->grab().toImage();
    const qreal ratio = board.devicePixelRatio();
    const QPointF centre = QRectF(w.shLed->geometry()).center();
    const qreal radius = w.shLed->width() / 2.0 - 3;
    if (!gaps)
        QCOMPARE(board.pixelColor((centre * ratio).toPoint()).rgb(), fill.rgb());
    int fillPixels = 0;
    int otherPixels = 0;
    for (int y = int((centre.y() - radius) * ratio); y <= int((centre.y() + radius) * ratio); ++y) {
        for (int x = int((centre.x() - radius) * ratio); x <= int((centre.x() + radius) * ratio);
             ++x) {
            const QPointF p(x / ratio, y / ratio);
            if (QLineF(p, centre).length() > radius)
                continue;
            const QColor c = board.pixelColor(x, y);
            if (qAbs(c.red() - fill.red()) + qAbs(c.green() - fill.green())
                    + qAbs(c.blue() - fill.blue())
                < 30)
                ++fillPixels;
            else
                ++otherPixels;
        }
    }
    QVERIFY(fillPixels > 0);
    if (gaps)
        QVERIFY2(otherPixels > fillPixels / 4, qPrintable(QString::number(otherPixels)));
    else
        QCOMPARE(otherPixels, 0);
}

void TestCircuitWindow::openingKeepsTheLastPattern()
{
    const CircuitControls& w = ui();
    w.mOptionsNoBrightness->trigger();
    clickSwitch();
    QCOMPARE(w.shLed->brushStyle(), Qt::BDiagPattern);
    clickSwitch({ 1074, 614 });
    QVERIFY(!w.switchClosed());
    QCOMPARE(w.shLed->brushColor(), w.formColor());
    QCOMPARE(w.shLed->brushStyle(), Qt::BDiagPattern);
    QCOMPARE(w.laLedColor->text(), QStringLiteral(" LED is off "));
}

void TestCircuitWindow::slidersFollowKeysAndWheel()
{
    const CircuitControls& w = ui();
    clickSwitch();
    QTest::mouseClick(w.tbPot2, Qt::LeftButton, {}, QPoint(1, w.tbPot2->height() / 2));
    QCOMPARE(QApplication::focusWidget(), w.tbPot2);
    const int start = w.tbPot2->value();

    QTest::keyClick(w.tbPot2, Qt::Key_Right);
    QCOMPARE(w.tbPot2->value(), start + 10);
    QTest::keyClick(w.tbPot2, Qt::Key_PageUp);
    QCOMPARE(w.tbPot2->value(), start + 110);
    QCOMPARE(w.edPot2->text(), QString::number(start + 110));
    QCOMPARE(w.edGreen->text(), QString::number(PotsToRGB(0, start + 110, 0).Level[1]));

    const QPointF inside(w.tbPot3->width() / 2.0, w.tbPot3->height() / 2.0);
    QWheelEvent wheel(inside, w.tbPot3->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.tbPot3, &wheel);
    QVERIFY(w.tbPot3->value() > 0);
    QCOMPARE(w.edPot3->text(), QString::number(w.tbPot3->value()));
    QCOMPARE(w.edBlue->text(), QString::number(PotsToRGB(0, 0, w.tbPot3->value()).Level[2]));
}

void TestCircuitWindow::tabNeverReachesTheControls()
{
    circuitWindow()->activateWindow();
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(circuitWindow(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(!qobject_cast<QSlider*>(focus));
        QVERIFY(!qobject_cast<QLineEdit*>(focus));
        // The switch is a keyboard control of its own, the one that Tab reaches.
        QCOMPARE(focus, ui().imSwitch);
    }
}

QTEST_MAIN(TestCircuitWindow)
#include "tst_circuitwindow.moc"
