// SPDX-License-Identifier: MIT
// Keyboard and screen-reader access: the standard shortcuts, and what assistive technology reads
// from the controls, through Qt's accessibility interfaces, as the circuit changes.

#include "testsupport.h"

#include "app/designscale.h"
#include "app/messagebox.h"

#include "circuit/announcer.h"
#include "circuit/narrator.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"
#include "help/help.h"
#include "startup.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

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

// What a screen reader says of the notifications: each one as it appears, by the name its
// accessible interface has at that moment. A reader speaks a notification that becomes showing,
// so each must have been hidden before it is shown again.
class NotificationListener : public QObject {
public:
    QStringList heard;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            m_hidden = true;
        } else if (event->type() == QEvent::Show) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
            if (!iface || iface->role() != QAccessible::Notification || iface->state().invisible)
                heard.append(QStringLiteral("(shown, but no notification)"));
            else if (!m_hidden)
                heard.append(QStringLiteral("(shown again without hiding)"));
            else
                heard.append(iface->text(QAccessible::Name));
            m_hidden = false;
        }
        return false;
    }

private:
    bool m_hidden = true;
};

// Where the platform's bridge passes a changed description on, a reader also speaks the new
// description of the control with the focus, if it is not empty and not the one it knew since
// the control took the focus or last changed: heard as "description: ...". Looked at as each
// event comes, so that a change at every step of a drag would be heard at every step.
class DescriptionListener : public QObject {
public:
    explicit DescriptionListener(QStringList& heard)
        : m_heard(heard)
    {
        qApp->installEventFilter(this);
    }

    void listen()
    {
        QWidget* focus = QApplication::focusWidget();
        const QString description = focus ? spoken(focus, QAccessible::Description) : QString();
        if (focus != m_focus) {
            // The reader reads the description with the control that takes the focus.
            m_focus = focus;
        } else if (focus && description != m_known && !description.isEmpty()) {
            m_heard.append(QStringLiteral("description: ") + description);
        }
        m_known = description;
    }

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        listen();
        return false;
    }

private:
    QStringList& m_heard;
    QPointer<QWidget> m_focus;
    QString m_known;
};

QString toText(const char* text) { return QString::fromUtf8(text); }
QString toText(const QString& text) { return text; }

template <typename... Texts> QStringList texts(const Texts&... items)
{
    return { toText(items)... };
}

// A key as the user presses it: to an open menu, which holds the keyboard, else to the widget
// with the focus, else to the active window.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

} // namespace

class TestAccessibility : public WindowTest {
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
    void switchIsAFocusableControl();
    void sClicksTheSwitch_data();
    void sClicksTheSwitch();
    void notifications_data();
    void notifications();
    void spokenDescriptionsTellTheCircuit_data();
    void spokenDescriptionsTellTheCircuit();
    void aSaidMessageDoesNotStayOnScreen();
    void aDragIsAnnouncedOnce_data();
    void aDragIsAnnouncedOnce();
    void ctrlDigitFocusesAPot_data();
    void ctrlDigitFocusesAPot();
    void tabGoesFromAPotToTheSwitch();
    void keysActOnlyInTheCircuitWindow();
    void f10OpensTheMenusAndHandsTheFocusBack();
    void aBoxFromTheMenusHasTheKeyboardFirst();
    void aMenuCommandLeavesTheCircuitToTheFocus_data();
    void aMenuCommandLeavesTheCircuitToTheFocus();
    void helpWindowIsAWindowReadByKeys_data();
    void helpWindowIsAWindowReadByKeys();
    void aboutBoxIsAnAlert();

private:
    QMainWindow& window() { return *circuitWindow(); }
    // What the reader has said so far.
    QStringList& heard();
    Announcer* announcer() { return window().findChild<Announcer*>(); }
    // Waits until the pause after the last change has passed and everything due is said.
    void settle();
    // Runs a row's steps: keys by their names, "settle", or menu items by their objectNames.
    void act(const QStringList& steps);
    // From here on the reader speaks the focused control's changed description, and the window
    // counts on that.
    void readerSpeaksDescriptions();
    void activateCircuitWindow();

    std::unique_ptr<NotificationListener> m_listener;
    std::unique_ptr<DescriptionListener> m_descriptions;
};

void TestAccessibility::init()
{
    setUpWindowTest();
    m_windows = startZarnov();
    QVERIFY(QTest::qWaitForWindowExposed(circuitWindow()));
    m_listener = std::make_unique<NotificationListener>();
    QVERIFY(announcer());
    announcer()->installEventFilter(m_listener.get());
}

void TestAccessibility::cleanup()
{
    // The windows go before the listeners that watch them.
    m_windows = ZarnovWindows();
    m_descriptions.reset();
    m_listener.reset();
    tearDownWindowTest();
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
    QObject* object = window().findChild<QObject*>(control);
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
                                           << "red FF, green FF, blue FF: white";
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
    const CircuitControls& w = ui();

    for (const QString& action : actions) {
        if (action == QLatin1String("switch"))
            accessible(w.imSwitch)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        else if (action.startsWith(QLatin1String("set ")))
            accessible(w.tbPot1)->valueInterface()->setCurrentValue(action.mid(4).toInt());
        else
            w.item(action)->trigger();
    }
    QCOMPARE(accessible(w.tbPot1)->valueInterface()->currentValue().toInt(), red);
    QCOMPARE(spoken(w.edPot1, QAccessible::Value), QString::number(red));
    QCOMPARE(spoken(w.edRed, QAccessible::Value), redValue);
    // Where Am I reads the description: the switch and each pot tell the LED too. The switch has
    // the focus, so they change as the narration is said, after the pause.
    settle();
    QCOMPARE(
        spoken(w.imSwitch, QAccessible::Description), switchState + QStringLiteral(", ") + led);
    QCOMPARE(spoken(w.shLed, QAccessible::Description), led);
    for (QSlider* pot : { w.tbPot1, w.tbPot2, w.tbPot3 })
        QCOMPARE(spoken(pot, QAccessible::Description),
            QStringLiteral("Switch S, %1, %2").arg(switchState, led));
}

void TestAccessibility::switchCanBePressedByAssistiveTechnology()
{
    const CircuitControls& w = ui();
    QAccessibleActionInterface* actions = accessible(w.imSwitch)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList({ QAccessibleActionInterface::pressAction() }));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(w.switchClosed());
    QCOMPARE(w.edRed->text(), QStringLiteral("0"));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!w.switchClosed());
    QVERIFY(m_capture->messages.isEmpty());
}

void TestAccessibility::shortcuts()
{
    const CircuitControls& w = ui();
    QCOMPARE(w.mSimulationExit->text(), QStringLiteral("Exit"));
    QCOMPARE(w.mHelpHelp->text(), QStringLiteral("Help"));
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window));

    QTest::keySequence(w.window, QKeySequence(QKeySequence::HelpContents));
    QVERIFY(fHelp->isVisible());
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    QTest::keySequence(w.window, QKeySequence(QKeySequence::HelpContents));
    QVERIFY(!fHelp->isVisible());

    // The platform's quit key where it has one; offscreen has none, so Ctrl+Q stands in.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    QCOMPARE(w.mSimulationExit->shortcut(),
        quitKeys.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quitKeys.first());
    QTest::keySequence(w.window, w.mSimulationExit->shortcut());
    QVERIFY(!w.window->isVisible());
}

void TestAccessibility::settle() { QTRY_VERIFY(!announcer()->isPending()); }

void TestAccessibility::act(const QStringList& steps)
{
    // The window opens with the focus on the switch; a row starts from no focus, and the keys of
    // the row put it where they like.
    if (QApplication::focusWidget())
        QApplication::focusWidget()->clearFocus();
    const QHash<QString, int> keys = { { QStringLiteral("End"), Qt::Key_End },
        { QStringLiteral("Home"), Qt::Key_Home }, { QStringLiteral("PageUp"), Qt::Key_PageUp },
        { QStringLiteral("Tab"), Qt::Key_Tab }, { QStringLiteral("Space"), Qt::Key_Space },
        { QStringLiteral("S"), Qt::Key_S }, { QStringLiteral("L"), Qt::Key_L } };
    const QHash<QString, QKeySequence::StandardKey> standardKeys
        = { { QStringLiteral("Undo"), QKeySequence::Undo },
              { QStringLiteral("Redo"), QKeySequence::Redo } };
    for (const QString& step : steps) {
        if (step == QLatin1String("settle"))
            settle();
        else if (step.startsWith(QLatin1String("Ctrl+")))
            press(Qt::Key_0 + step.mid(5).toInt(), Qt::ControlModifier);
        else if (keys.contains(step))
            press(keys.value(step));
        else if (standardKeys.contains(step))
            QTest::keySequence(QApplication::focusWidget(), standardKeys.value(step));
        else
            ui().item(step)->trigger();
    }
    settle();
}

void TestAccessibility::readerSpeaksDescriptions()
{
    auto* narrator = window().findChild<Narrator*>(QStringLiteral("narrator"));
    QVERIFY(narrator);
    narrator->setReaderSpeaksDescription(true);
    m_descriptions = std::make_unique<DescriptionListener>(m_listener->heard);
}

QStringList& TestAccessibility::heard()
{
    if (m_descriptions)
        m_descriptions->listen();
    return m_listener->heard;
}

void TestAccessibility::activateCircuitWindow()
{
    window().activateWindow();
    // Not qWaitForWindowActive: it also counts a popup of the window, which offscreen stays
    // active after it has closed.
    QTRY_VERIFY(window().isActiveWindow());
}

void TestAccessibility::switchIsAFocusableControl()
{
    const CircuitControls& w = ui();
    activateCircuitWindow();
    QAccessibleInterface* sw = accessible(w.imSwitch);
    QCOMPARE(sw->text(QAccessible::Name), QStringLiteral("Switch S"));
    QCOMPARE(sw->text(QAccessible::Description), QStringLiteral("open, LED off"));
    QVERIFY(sw->state().focusable);

    // A click gives it the focus, so that the reader follows; Space then works it.
    QTest::mouseClick(w.imSwitch, Qt::LeftButton);
    QVERIFY(w.switchClosed());
    QCOMPARE(QApplication::focusWidget(), w.imSwitch);
    QVERIFY(sw->state().focused);
    press(Qt::Key_Space);
    QVERIFY(!w.switchClosed());
    settle();
    QCOMPARE(sw->text(QAccessible::Description), QStringLiteral("open, LED off"));
    QCOMPARE(w.imSwitch->y(), scale().dp(596));
    press(Qt::Key_Space);
    QVERIFY(w.switchClosed());
    settle();
    QCOMPARE(sw->text(QAccessible::Description),
        QStringLiteral("closed, red 0, green 0, blue 0: black"));
    QCOMPARE(w.imSwitch->y(), scale().dp(605));
    QCOMPARE(w.edRed->text(), QStringLiteral("0"));

    // A held Space is one press, not a switch flickering open and shut.
    QTest::simulateEvent(
        w.imSwitch, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QVERIFY(w.switchClosed());
}

void TestAccessibility::sClicksTheSwitch_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("nothing focused") << "";
    QTest::newRow("a pot focused by Ctrl+2") << "tbPot2";
    QTest::newRow("the switch focused by Tab") << "imSwitch";
    QTest::newRow("a value box clicked") << "edRed";
    QTest::newRow("a pot box clicked") << "edPot3";
}

void TestAccessibility::sClicksTheSwitch()
{
    QFETCH(QString, focus);
    const CircuitControls& w = ui();
    activateCircuitWindow();
    if (QApplication::focusWidget())
        QApplication::focusWidget()->clearFocus();
    if (focus == QLatin1String("tbPot2"))
        press(Qt::Key_2, Qt::ControlModifier);
    else if (focus == QLatin1String("imSwitch"))
        press(Qt::Key_Tab);
    else if (!focus.isEmpty())
        QTest::mouseClick(w.window->findChild<QWidget*>(focus), Qt::LeftButton);
    QCOMPARE(
        QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);

    // The same as a click on the lever: the bar, stem and click area drop, the display shows.
    press(Qt::Key_S);
    QVERIFY(w.switchClosed());
    QCOMPARE(w.shSwitchH->y(), scale().dp(625));
    QCOMPARE(w.shSwitchV->y(), scale().dp(609));
    QCOMPARE(w.imSwitch->y(), scale().dp(605));
    QCOMPARE(w.edRed->text(), QStringLiteral("0"));
    QCOMPARE(w.laLedColor->text(), QStringLiteral(" LED color = black "));
    press(Qt::Key_S);
    QVERIFY(!w.switchClosed());
    QCOMPARE(w.shSwitchH->y(), scale().dp(616));
    QCOMPARE(w.imSwitch->y(), scale().dp(596));
    QVERIFY(w.edRed->text().isEmpty());
    QCOMPARE(w.laLedColor->text(), QStringLiteral(" LED is off "));
    // Shift+S is no key of ours.
    press(Qt::Key_S, Qt::ShiftModifier);
    QVERIFY(!w.switchClosed());
}

void TestAccessibility::notifications_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("said");

    const QString closedBlack = QStringLiteral("Switch S, closed, red 0, green 0, blue 0: black");
    const QString openOff = QStringLiteral("Switch S, open, LED off");
    QTest::newRow("S: the switch's state, then the LED") << texts("S") << texts(closedBlack);
    QTest::newRow("S twice") << texts("S", "settle", "S") << texts(closedBlack, openOff);
    QTest::newRow("a pot moved while open: the LED stays off")
        << texts("Ctrl+1", "End") << QStringList();
    QTest::newRow("a pot moved while closed: the new levels and name") << texts(
        "S", "settle", "Ctrl+1", "End") << texts(closedBlack, "red 255, green 0, blue 0: red");
    QTest::newRow("an unnamed colour: the levels only")
        << texts("S", "settle", "Ctrl+3", "PageUp", "settle", "Ctrl+3", "Home")
        << texts(closedBlack, "red 0, green 0, blue 3", "red 0, green 0, blue 0: black");
    QTest::newRow("the switch and then a pot, quickly: both are said")
        << texts("S", "Ctrl+2", "End") << texts("Switch S, closed, red 0, green 255, blue 0: lime");
    QTest::newRow("a preset: the pots it moved, then the LED")
        << texts("S", "settle", "mSimulationResetGreen")
        << texts(closedBlack, "Reset green: P2 to 10000, red 0, green 255, blue 0: lime");
    QTest::newRow("a preset that changes nothing confirms itself")
        << texts("S", "settle", "mSimulationResetRed", "settle", "mSimulationResetRed")
        << texts(closedBlack, "Reset red: P1 to 10000, red 255, green 0, blue 0: red",
               "Reset red: no pot moved, red 255, green 0, blue 0: red");
    QTest::newRow("a preset with the switch open")
        << texts("mSimulationResetAllOn", "settle", "mSimulationResetBlue")
        << texts("Reset all on: P1 to 10000, P2 to 10000, P3 to 10000, LED off",
               "Reset blue: P1 to 0, P2 to 0, LED off");
    QTest::newRow("a preset right after the switch: both are said")
        << texts("S", "mSimulationResetRed")
        << texts(closedBlack, "Reset red: P1 to 10000, red 255, green 0, blue 0: red");
    QTest::newRow("display options say what the next change shows")
        << texts("S", "settle", "mOptionsRGBHex", "mOptionsNoBrightness", "settle",
               "mOptionsNoBrightness", "settle", "mOptionsRGBDec")
        << texts(closedBlack, "Hexadecimal: values in hexadecimal from the next change",
               "LED brightness enabled: dim colours hatched from the next change",
               "LED brightness disabled: the LED solid from the next change",
               "Decimal: values in decimal from the next change");
    QTest::newRow("the LED type opens the switch")
        << texts("S", "settle", "mSimulationResetAllOn", "settle", "mOptionsLedAnode")
        << texts(closedBlack,
               "Reset all on: P1 to 10000, P2 to 10000, P3 to 10000, red 255, green 255, blue "
               "255: white",
               "Common anode: supply rails swapped, PNP 8550 transistors, all pots at 0, "
               "Switch S, open, LED off");
    QTest::newRow("the LED type while open")
        << texts("mSimulationResetAllOn", "mOptionsLedAnode", "settle", "mOptionsLedCathode")
        << texts("Reset all on: P1 to 10000, P2 to 10000, P3 to 10000, LED off",
               "Common anode: supply rails swapped, PNP 8550 transistors, all pots at 0, "
               "Switch S, open, LED off",
               "Common cathode: supply rails as at start, NPN 8050 transistors, all pots at 0, "
               "Switch S, open, LED off");
    QTest::newRow("a command with the focus on the switch: the focus says the circuit")
        << texts("Ctrl+1", "Tab", "S", "settle", "mOptionsLedAnode")
        << texts(closedBlack,
               "Common anode: supply rails swapped, PNP 8550 transistors, all pots at 0");
    QTest::newRow("a preset with the focus on a pot") << texts("Ctrl+2", "mSimulationResetAllOn")
                                                      << texts("Reset all on: P1 to 10000, P2 "
                                                               "to 10000, P3 to 10000");
    QTest::newRow("L says the circuit and changes nothing")
        << texts("L", "settle", "S", "settle", "Ctrl+3", "End", "settle", "L")
        << texts(openOff, closedBlack, "red 0, green 0, blue 255: blue",
               "Switch S, closed, red 0, green 0, blue 255: blue");
    QTest::newRow("L in the display's terms: hexadecimal from the next change")
        << texts("S", "settle", "mOptionsRGBHex", "settle", "L", "settle", "Ctrl+1", "End",
               "settle", "L")
        << texts(closedBlack, "Hexadecimal: values in hexadecimal from the next change",
               closedBlack, "red FF, green 00, blue 00: red",
               "Switch S, closed, red FF, green 00, blue 00: red");
    QTest::newRow("a pot to the value the reader said last: where it went, then the LED")
        << texts("S", "settle", "Ctrl+1", "End", "settle", "Ctrl+2", "End")
        << texts(closedBlack, "red 255, green 0, blue 0: red",
               "P2 (green), position 10000, red 255, green 255, blue 0: yellow");
    QTest::newRow("the same with the switch open: where it went")
        << texts("Ctrl+1", "End", "settle", "Ctrl+2", "End") << texts("P2 (green), position 10000");
    QTest::newRow("a pot to another value: the reader says it, the window the LED")
        << texts("S", "settle", "Ctrl+1", "End", "settle", "Ctrl+2", "PageUp")
        << texts(closedBlack, "red 255, green 0, blue 0: red", "red 255, green 3, blue 0");
    QTest::newRow("Space on the switch") << texts("Ctrl+1", "Tab", "Space") << texts(closedBlack);
    QTest::newRow("Ctrl+1 on P1 with the focus: where it stands")
        << texts("Ctrl+1", "End", "Ctrl+1") << texts("P1 (red), position 10000");
}

void TestAccessibility::notifications()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, said);
    const CircuitControls& w = ui();
    activateCircuitWindow();
    act(steps);
    QCOMPARE(heard(), said);
    QVERIFY(m_capture->messages.isEmpty());
    // L only speaks.
    const bool closed = w.switchClosed();
    const int positions[] = { w.tbPot1->value(), w.tbPot2->value(), w.tbPot3->value() };
    press(Qt::Key_L);
    QCOMPARE(w.switchClosed(), closed);
    QCOMPARE(w.tbPot1->value(), positions[0]);
    QCOMPARE(w.tbPot2->value(), positions[1]);
    QCOMPARE(w.tbPot3->value(), positions[2]);
}

void TestAccessibility::spokenDescriptionsTellTheCircuit_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("said");

    const QString closedBlack = QStringLiteral("Switch S, closed, red 0, green 0, blue 0: black");
    const auto described = [](const char* text) {
        return QStringLiteral("description: ") + QString::fromUtf8(text);
    };
    QTest::newRow("S on a pot: its new description") << texts("Ctrl+1", "S")
                                                     << texts(described("Switch S, closed, red 0, "
                                                                        "green 0, blue 0: black"));
    QTest::newRow("S on the switch: the state and the LED")
        << texts("Ctrl+1", "Tab", "S") << texts(described("closed, red 0, green 0, blue 0: black"));
    QTest::newRow("S with the focus on none: the notification") << texts("S") << texts(closedBlack);
    QTest::newRow("the switch, then a pot at once: once, when it rests") << texts("Ctrl+2", "S",
        "End") << texts(described("Switch S, closed, red 0, green 255, blue 0: lime"));
    QTest::newRow("a pot to the value said last: where it went, then the LED")
        << texts("S", "settle", "Ctrl+1", "End", "settle", "Ctrl+2", "End")
        << texts(closedBlack, described("Switch S, closed, red 255, green 0, blue 0: red"),
               "P2 (green), position 10000",
               described("Switch S, closed, red 255, green 255, blue 0: yellow"));
    QTest::newRow("a pot there and back before it rests: the LED as it was, said")
        << texts("S", "settle", "Ctrl+1", "PageUp", "Home")
        << texts(closedBlack, "red 0, green 0, blue 0: black");
    QTest::newRow("a pot moved with the switch open: nothing")
        << texts("Ctrl+1", "End") << QStringList();
    QTest::newRow("an undo from a key: what it did, then the LED")
        << texts("Ctrl+1", "S", "settle", "Undo", "settle", "Redo")
        << texts(described("Switch S, closed, red 0, green 0, blue 0: black"), "Undone: Switch S",
               described("Switch S, open, LED off"), "Redone: Switch S",
               described("Switch S, closed, red 0, green 0, blue 0: black"));
    QTest::newRow("a preset with the focus on a pot")
        << texts("Ctrl+2", "S", "settle", "mSimulationResetAllOn")
        << texts(described("Switch S, closed, red 0, green 0, blue 0: black"),
               "Reset all on: P1 to 10000, P2 to 10000, P3 to 10000",
               described("Switch S, closed, red 255, green 255, blue 255: white"));
    QTest::newRow("L says the circuit, the description unchanged") << texts("Ctrl+3", "S", "settle",
        "L") << texts(described("Switch S, closed, red 0, green 0, blue 0: black"), closedBlack);
}

void TestAccessibility::spokenDescriptionsTellTheCircuit()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, said);
    const CircuitControls& w = ui();
    readerSpeaksDescriptions();
    activateCircuitWindow();
    act(steps);
    QCOMPARE(heard(), said);
    // Where Am I reads the circuit as it is now.
    const QString circuit
        = QStringLiteral("Switch S, %1").arg(spoken(w.imSwitch, QAccessible::Description));
    for (QSlider* pot : { w.tbPot1, w.tbPot2, w.tbPot3 })
        QCOMPARE(spoken(pot, QAccessible::Description), circuit);
    QCOMPARE(circuit.startsWith(QStringLiteral("Switch S, closed")), w.switchClosed());
    QVERIFY(m_capture->messages.isEmpty());
}

void TestAccessibility::aSaidMessageDoesNotStayOnScreen()
{
    activateCircuitWindow();
    QSignalSpy said(announcer(), &Announcer::announced);
    press(Qt::Key_S);
    QVERIFY(said.wait());
    const QString text = QStringLiteral("Switch S, closed, red 0, green 0, blue 0: black");
    QCOMPARE(said.first().first().toString(), text);
    QCOMPARE(announcer()->showing(), text);
    // A review of the screen later finds no old message.
    QTRY_COMPARE_WITH_TIMEOUT(announcer()->showing(), QString(), Announcer::ShownMs * 3);
    QVERIFY(announcer()->accessibleName().isEmpty());
    QCOMPARE(heard(), QStringList { text });
}

void TestAccessibility::aDragIsAnnouncedOnce_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<bool>("descriptionsSpoken");
    QTest::newRow("a drag with the mouse") << true << false;
    QTest::newRow("a held key") << false << false;
    QTest::newRow("a drag, a reader that speaks descriptions") << true << true;
    QTest::newRow("a held key, a reader that speaks descriptions") << false << true;
}

void TestAccessibility::aDragIsAnnouncedOnce()
{
    QFETCH(bool, mouse);
    QFETCH(bool, descriptionsSpoken);
    const CircuitControls& w = ui();
    if (descriptionsSpoken)
        readerSpeaksDescriptions();
    activateCircuitWindow();
    press(Qt::Key_S);
    settle();
    heard().clear();

    int refreshes = 0;
    connect(w.edPot1, &QLineEdit::textChanged, this, [&refreshes] { ++refreshes; });
    if (mouse) {
        // From the handle at the left end, right across the whole track.
        const int y = w.tbPot1->height() / 2;
        QTest::mousePress(w.tbPot1, Qt::LeftButton, {}, QPoint(3, y));
        for (int x = 3; x <= w.tbPot1->width(); x += 10)
            QTest::mouseMove(w.tbPot1, QPoint(x, y));
        QTest::mouseRelease(w.tbPot1, Qt::LeftButton, {}, QPoint(w.tbPot1->width() - 1, y));
        QCOMPARE(w.tbPot1->value(), 10000);
    } else {
        press(Qt::Key_1, Qt::ControlModifier);
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(w.tbPot1, Qt::Key_PageUp);
        QCOMPARE(w.tbPot1->value(), 3000);
    }
    QVERIFY2(refreshes >= 30, qPrintable(QString::number(refreshes)));
    QVERIFY(heard().isEmpty());
    settle();
    const QString led = mouse ? QStringLiteral("red 255, green 0, blue 0: red")
                              : QStringLiteral("red 76, green 0, blue 0");
    // The pot has the focus: its description says the whole circuit.
    const QString circuit = QStringLiteral("Switch S, closed, ") + led;
    QCOMPARE(heard(),
        QStringList { descriptionsSpoken ? QStringLiteral("description: ") + circuit : led });
    QCOMPARE(spoken(w.tbPot1, QAccessible::Description), circuit);
}

void TestAccessibility::ctrlDigitFocusesAPot_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("pot");
    QTest::addColumn<QString>("where");
    QTest::newRow("Ctrl+1") << 1 << "tbPot1"
                            << "P1 (red), position 0";
    QTest::newRow("Ctrl+2") << 2 << "tbPot2"
                            << "P2 (green), position 0";
    QTest::newRow("Ctrl+3") << 3 << "tbPot3"
                            << "P3 (blue), position 0";
}

void TestAccessibility::ctrlDigitFocusesAPot()
{
    QFETCH(int, digit);
    QFETCH(QString, pot);
    QFETCH(QString, where);
    const CircuitControls& w = ui();
    activateCircuitWindow();
    auto* slider = w.window->findChild<QSlider*>(pot);

    // The focus moves and the reader says so itself: no refresh, no notification.
    press(Qt::Key_0 + digit, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), slider);
    QCOMPARE(QApplication::focusWidget()->focusProxy(), nullptr);
    settle();
    QVERIFY(heard().isEmpty());
    QVERIFY(w.edRed->text().isEmpty());

    // Where the focus is already, no focus change would speak: the window does.
    press(Qt::Key_0 + digit, Qt::ControlModifier);
    settle();
    QCOMPARE(heard(), QStringList { where });

    // The keys still move the pot that has the focus, one refresh per step.
    int refreshes = 0;
    connect(slider, &QSlider::valueChanged, this, [&refreshes] { ++refreshes; });
    press(Qt::Key_Right);
    press(Qt::Key_PageUp);
    QCOMPARE(slider->value(), 110);
    QCOMPARE(refreshes, 2);
    press(Qt::Key_End);
    QCOMPARE(slider->value(), 10000);
    QCOMPARE(w.window->findChild<QLineEdit*>(QStringLiteral("edPot%1").arg(digit))->text(),
        QStringLiteral("10000"));
}

void TestAccessibility::tabGoesFromAPotToTheSwitch()
{
    const CircuitControls& w = ui();
    activateCircuitWindow();
    for (int digit : { 1, 2, 3 }) {
        press(Qt::Key_0 + digit, Qt::ControlModifier);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.imSwitch);
    }
    // The pots and boxes are no tab stops: Tab and Shift+Tab stay on the switch.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.imSwitch);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.imSwitch);
}

void TestAccessibility::keysActOnlyInTheCircuitWindow()
{
    const CircuitControls& w = ui();
    const auto pressAll = [] {
        press(Qt::Key_S);
        press(Qt::Key_L);
        press(Qt::Key_1, Qt::ControlModifier);
        press(Qt::Key_F10);
    };

    w.mHelpHelp->trigger();
    QVERIFY(QTest::qWaitForWindowActive(fHelp));
    pressAll();
    QVERIFY(!w.switchClosed());
    QCOMPARE(QApplication::activeWindow(), fHelp);
    QVERIFY(!QApplication::activePopupWidget());
    fHelp->close();

    // A real box, shown without waiting for it.
    activateCircuitWindow();
    const auto box = createMessageBox(
        { MessageKind::Information, QStringLiteral("About \"Zarnov\""), AboutText() }, w.window);
    box->show();
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    pressAll();
    QVERIFY(!w.switchClosed());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(w.tbPot1 != QApplication::focusWidget());
    box->close();

    // In the circuit window itself they act.
    activateCircuitWindow();
    press(Qt::Key_S);
    QVERIFY(w.switchClosed());
    settle();
    QCOMPARE(heard(), texts("Switch S, closed, red 0, green 0, blue 0: black"));
}

void TestAccessibility::f10OpensTheMenusAndHandsTheFocusBack()
{
    const CircuitControls& w = ui();
    QMenu* simulation = w.window->findChild<QMenu*>(QStringLiteral("mSimulation"));
    QMenu* help = w.window->findChild<QMenu*>(QStringLiteral("mHelp"));
    // Offscreen, a closed popup leaves the application without an active window, where a real
    // desktop gives the activation back: do so by hand before each new key.
    const auto menusClosed = [&w] {
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(w.window->focusWidget(), w.tbPot2);
        w.window->activateWindow();
        QTRY_VERIFY(w.window->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), w.tbPot2);
    };
    activateCircuitWindow();
    press(Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), w.tbPot2);

    press(Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), simulation);
    QVERIFY(w.window->menuBar()->hasFocus());
    press(Qt::Key_Escape);
    menusClosed();

    // Left from the first menu wraps round to Help, opened on its first item; About is next.
    press(Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), simulation);
    settle();
    QVERIFY(heard().isEmpty()); // the bar says the first menu's name itself
    press(Qt::Key_Left);
    QTRY_COMPARE(QApplication::activePopupWidget(), help);
    QVERIFY(w.window->menuBar()->hasFocus());
    // The reader goes straight to the new menu's first item: the window names the menu.
    settle();
    QCOMPARE(heard(), texts("Help menu"));
    press(Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), simulation);
    settle();
    QCOMPARE(heard(), texts("Help menu", "Simulation menu"));
    // Left and Right again before the pause is over: the menu left is not named after it.
    press(Qt::Key_Left);
    QTRY_COMPARE(QApplication::activePopupWidget(), help);
    press(Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), simulation);
    settle();
    QCOMPARE(heard(), texts("Help menu", "Simulation menu", "Simulation menu"));
    press(Qt::Key_Left);
    QTRY_COMPARE(QApplication::activePopupWidget(), help);
    QCOMPARE(help->activeAction(), w.mHelpHelp);
    press(Qt::Key_Down);
    QCOMPARE(help->activeAction(), w.mHelpAbout);
    press(Qt::Key_Return);
    QCOMPARE(m_capture->messages.size(), 1);
    QCOMPARE(m_capture->messages.first().caption, QStringLiteral("About \"Zarnov\""));
    menusClosed();
    // Help's name, not said before About was chosen, is not said once the menus have gone.
    settle();
    QCOMPARE(heard(), texts("Help menu", "Simulation menu", "Simulation menu"));
}

void TestAccessibility::aBoxFromTheMenusHasTheKeyboardFirst()
{
    const CircuitControls& w = ui();
    QMenu* help = w.window->findChild<QMenu*>(QStringLiteral("mHelp"));
    activateCircuitWindow();
    press(Qt::Key_2, Qt::ControlModifier);
    // A real box from the About item, put up as the program puts one up, waiting for its OK.
    bool boxUp = false;
    QList<QWidget*> focusedWhileUp;
    QObject watching; // the connections end with this test
    connect(qApp, &QApplication::focusChanged, &watching, [&](QWidget*, QWidget* now) {
        if (boxUp)
            focusedWhileUp.append(now);
    });
    connect(w.mHelpAbout, &QAction::triggered, &watching, [&] {
        auto box = createMessageBox(
            { MessageKind::Information, QStringLiteral("About \"Zarnov\""), AboutText() },
            w.window);
        QTimer::singleShot(300, box.get(), &QMessageBox::accept);
        boxUp = true;
        runMessageBox(std::move(box), w.window);
        boxUp = false;
    });
    press(Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    press(Qt::Key_Left);
    QTRY_COMPARE(QApplication::activePopupWidget(), help);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    // The reader hears the box, not the pot between the menu and the box; then the pot again.
    QVERIFY2(!focusedWhileUp.contains(w.tbPot2), "the pot took the focus while the box came up");
    QTRY_COMPARE(QApplication::focusWidget(), w.tbPot2);
}

void TestAccessibility::aMenuCommandLeavesTheCircuitToTheFocus_data()
{
    QTest::addColumn<bool>("onTheSwitch");
    QTest::addColumn<QString>("said");
    QTest::newRow("on the switch") << true << "Reset blue: P3 to 10000";
    QTest::newRow("on a value box") << false << "Reset blue: P3 to 10000, LED off";
}

void TestAccessibility::aMenuCommandLeavesTheCircuitToTheFocus()
{
    QFETCH(bool, onTheSwitch);
    QFETCH(QString, said);
    const CircuitControls& w = ui();
    QMenu* simulation = w.window->findChild<QMenu*>(QStringLiteral("mSimulation"));
    activateCircuitWindow();
    QWidget* const focus = onTheSwitch ? static_cast<QWidget*>(w.imSwitch) : w.edRed;
    if (onTheSwitch) {
        press(Qt::Key_1, Qt::ControlModifier);
        press(Qt::Key_Tab);
    } else {
        QTest::mouseClick(w.edRed, Qt::LeftButton);
    }
    QCOMPARE(QApplication::focusWidget(), focus);

    // The bar holds the focus while its menus are open; the reader hears the switch again as
    // the focus comes back, with the circuit in its description.
    press(Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), simulation);
    // Up from the first item wraps round to Exit, then passes "Copy circuit picture".
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Up);
    QCOMPARE(simulation->activeAction(), w.mSimulationResetBlue);
    press(Qt::Key_Return);
    QTRY_COMPARE(w.window->focusWidget(), focus);
    settle();
    QCOMPARE(heard(), QStringList { said });
}

void TestAccessibility::helpWindowIsAWindowReadByKeys_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("the Close button") << false;
}

void TestAccessibility::helpWindowIsAWindowReadByKeys()
{
    QFETCH(bool, byEscape);
    const CircuitControls& w = ui();
    QCOMPARE(int(accessible(fHelp)->role()), int(QAccessible::Window));
    QCOMPARE(spoken(fHelp, QAccessible::Name), QStringLiteral("Quorvel"));

    activateCircuitWindow();
    press(Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowActive(fHelp));
    // The text opens with the focus, its caret at the start; Down reads on line by line.
    QCOMPARE(QApplication::focusWidget(), fHelp->Memo1);
    QCOMPARE(spoken(fHelp->Memo1, QAccessible::Name), QStringLiteral("Help text"));
    const QString text = fHelp->Memo1->toPlainText();
    QCOMPARE(fHelp->Memo1->textCursor().blockNumber(), 0);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(fHelp->Memo1->textCursor().blockNumber(), 2);
    QCOMPARE(fHelp->Memo1->toPlainText(), text);

    if (byEscape)
        press(Qt::Key_Escape);
    else
        QTest::mouseClick(fHelp->btClose, Qt::LeftButton);
    QVERIFY(!fHelp->isVisible());
    QTRY_VERIFY(w.window->isActiveWindow());
    QVERIFY(m_capture->messages.isEmpty());
}

void TestAccessibility::aboutBoxIsAnAlert()
{
    // An alert is read out, title, text and button, the moment it opens.
    const auto box = createMessageBox(
        { MessageKind::Information, QStringLiteral("About \"Zarnov\""), AboutText() });
    QAccessibleInterface* iface = accessible(box.get());
    QCOMPARE(int(iface->role()), int(QAccessible::AlertMessage));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("About \"Zarnov\""));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
