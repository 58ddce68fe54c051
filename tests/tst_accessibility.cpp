// SPDX-License-Identifier: MIT
// Keyboard and screen-reader access: the standard shortcuts, and what assistive technology reads
// from the controls, through Qt's accessibility interfaces, as the circuit changes.

#include "testsupport.h"

#include "circuit/picturewidget.h"
#include "circuit/rgbled.h"
#include "circuit/shapewidget.h"
#include "help/help.h"
#include "startup.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString spoken(QObject* object, QAccessible::Text text) { return accessible(object)->text(text); }

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void names_data();
    void names();
    void valuesFollowTheCircuit_data();
    void valuesFollowTheCircuit();
    void switchCanBePressedByAssistiveTechnology();
    void shortcuts();

private:
    std::unique_ptr<DataDirectory> m_data;
    std::unique_ptr<MessageCapture> m_capture;
    ZarnovWindows m_windows;
};

void TestAccessibility::init()
{
    failOnQtWarnings();
    m_data = std::make_unique<DataDirectory>();
    m_capture = std::make_unique<MessageCapture>();
    m_windows = startZarnov();
    QVERIFY(QTest::qWaitForWindowExposed(m_windows.main.get()));
}

void TestAccessibility::cleanup()
{
    m_windows = ZarnovWindows();
    m_capture.reset();
    m_data.reset();
}

void TestAccessibility::names_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    QTest::newRow("red pot") << "tbPot1"
                             << "P1 (red)" << int(QAccessible::Slider);
    QTest::newRow("green pot") << "tbPot2"
                               << "P2 (green)" << int(QAccessible::Slider);
    QTest::newRow("blue pot") << "tbPot3"
                              << "P3 (blue)" << int(QAccessible::Slider);
    QTest::newRow("red pot box") << "edPot1"
                                 << "P1 position" << int(QAccessible::EditableText);
    QTest::newRow("red value") << "edRed"
                               << "Red value" << int(QAccessible::EditableText);
    QTest::newRow("green value") << "edGreen"
                                 << "Green value" << int(QAccessible::EditableText);
    QTest::newRow("blue value") << "edBlue"
                                << "Blue value" << int(QAccessible::EditableText);
    QTest::newRow("switch") << "imSwitch"
                            << "Switch S" << int(QAccessible::Button);
}

void TestAccessibility::names()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    QObject* object = m_windows.main->findChild<QObject*>(control);
    QVERIFY(object);
    QCOMPARE(spoken(object, QAccessible::Name), name);
    QCOMPARE(int(accessible(object)->role()), role);
}

void TestAccessibility::valuesFollowTheCircuit_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("red");
    QTest::addColumn<QString>("redValue");
    QTest::addColumn<QString>("switchState");
    QTest::addColumn<QString>("led");

    QTest::newRow("at start") << QStringList() << 0 << ""
                              << "open"
                              << "LED off";
    QTest::newRow("red, switch open") << QStringList { QStringLiteral("mSimulationResetRed") }
                                      << 10000 << QStringLiteral("") << "open"
                                      << "LED off";
    QTest::newRow("red, switch closed")
        << QStringList { QStringLiteral("mSimulationResetRed"), QStringLiteral("switch") } << 10000
        << QStringLiteral("255") << "closed"
        << "red 255, green 0, blue 0: red";
    QTest::newRow("all on in hexadecimal") << QStringList { QStringLiteral("mOptionsRGBHex"),
        QStringLiteral("switch"), QStringLiteral("mSimulationResetAllOn") }
                                           << 10000 << QStringLiteral("FF") << "closed"
                                           << "red 255, green 255, blue 255: white";
    QTest::newRow("unnamed colour")
        << QStringList { QStringLiteral("switch"), QStringLiteral("set 4000") } << 4000
        << QStringLiteral("102") << "closed"
        << "red 102, green 0, blue 0";
    QTest::newRow("opened again") << QStringList { QStringLiteral("switch"),
        QStringLiteral("mSimulationResetRed"), QStringLiteral("switch") }
                                  << 10000 << ""
                                  << "open"
                                  << "LED off";
}

void TestAccessibility::valuesFollowTheCircuit()
{
    QFETCH(QStringList, actions);
    QFETCH(int, red);
    QFETCH(QString, redValue);
    QFETCH(QString, switchState);
    QFETCH(QString, led);
    TfZarnov& w = *m_windows.main;

    for (const QString& action : actions) {
        if (action == QLatin1String("switch"))
            accessible(w.imSwitch)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        else if (action.startsWith(QLatin1String("set ")))
            accessible(w.tbPot1)->valueInterface()->setCurrentValue(action.mid(4).toInt());
        else
            w.findChild<QAction*>(action)->trigger();
    }
    QCOMPARE(accessible(w.tbPot1)->valueInterface()->currentValue().toInt(), red);
    QCOMPARE(spoken(w.edPot1, QAccessible::Value), QString::number(red));
    QCOMPARE(spoken(w.edRed, QAccessible::Value), redValue);
    QCOMPARE(spoken(w.imSwitch, QAccessible::Description), switchState);
    QCOMPARE(spoken(w.shLed, QAccessible::Description), led);
}

void TestAccessibility::switchCanBePressedByAssistiveTechnology()
{
    TfZarnov& w = *m_windows.main;
    QAccessibleActionInterface* actions = accessible(w.imSwitch)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList({ QAccessibleActionInterface::pressAction() }));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(w.Switch.Closed);
    QCOMPARE(w.edRed->text(), QStringLiteral("0"));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!w.Switch.Closed);
    QVERIFY(m_capture->messages.isEmpty());
}

void TestAccessibility::shortcuts()
{
    TfZarnov& w = *m_windows.main;
    QCOMPARE(w.mSimulationExit->text(), QStringLiteral("Exit"));
    QCOMPARE(w.mHelpHelp->text(), QStringLiteral("Help"));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QTest::keySequence(&w, QKeySequence(QKeySequence::HelpContents));
    QVERIFY(fHelp->isVisible());
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keySequence(&w, QKeySequence(QKeySequence::HelpContents));
    QVERIFY(!fHelp->isVisible());

    // The platform's quit key where it has one; offscreen has none, so Ctrl+Q stands in.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    QCOMPARE(w.mSimulationExit->shortcut(),
        quitKeys.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quitKeys.first());
    QTest::keySequence(&w, w.mSimulationExit->shortcut());
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
