// SPDX-License-Identifier: MIT
// What a screen reader is told after a display refresh: decided from what it was told before and
// what the refresh shows, without a window.
#include "circuit/narrator.h"

#include <QTest>

Q_DECLARE_METATYPE(Narrator::Told)
Q_DECLARE_METATYPE(Narrator::Refresh)

namespace {

const QString Off = QStringLiteral("LED off");
const QString Black = QStringLiteral("red 0, green 0, blue 0: black");
const QString Red = QStringLiteral("red 255, green 0, blue 0: red");
const QString Switch = QStringLiteral("Switch S");

// What the reader was told; the descriptions tell the same circuit unless they are given.
Narrator::Told told(bool closed, const QString& led, bool switchUnsaid = false)
{
    return { closed, led, switchUnsaid, closed, led };
}

Narrator::Told toldDescribing(
    bool closed, const QString& led, bool describedClosed, const QString& describedLed)
{
    return { closed, led, false, describedClosed, describedLed };
}

// What a refresh knows of the command, the focus and the reader besides the circuit.
enum Context {
    FocusSaysCircuit = 1, // back from the menus on a pot or the switch
    ReportWithCircuit = 2,
    ReportNamesSwitch = 4,
    FocusDescribed = 8, // a pot or the switch has the focus
    ReaderSpeaksDescription = 16,
};

Narrator::Refresh refresh(bool closed, const QString& led, const QString& command = {},
    const QString& potMove = {}, int context = 0)
{
    return { closed, led, command, potMove, bool(context & FocusSaysCircuit),
        bool(context & ReportWithCircuit), bool(context & ReportNamesSwitch),
        bool(context & FocusDescribed), bool(context & ReaderSpeaksDescription) };
}

using Descriptions = Narrator::Descriptions;
const int Kept = int(Descriptions::Kept);
const int Now = int(Descriptions::Now);
const int WhenDue = int(Descriptions::WhenDue);

} // namespace

class TestNarration : public QObject {
    Q_OBJECT

private slots:
    void narrate_data();
    void narrate();
};

void TestNarration::narrate_data()
{
    QTest::addColumn<Narrator::Told>("before");
    QTest::addColumn<Narrator::Refresh>("shown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("switchUnsaid");
    QTest::addColumn<int>("descriptions");

    QTest::newRow("nothing changed")
        << told(false, Off) << refresh(false, Off) << QString() << false << Kept;
    QTest::newRow("the switch closes")
        << told(false, Off) << refresh(true, Black) << QStringLiteral("Switch S, closed, ") + Black
        << true << Now;
    QTest::newRow("the LED changes, the switch said already")
        << told(true, Black) << refresh(true, Red) << Red << false << Now;
    QTest::newRow("the LED changes before the switch was said")
        << told(true, Black, true) << refresh(true, Red)
        << QStringLiteral("Switch S, closed, ") + Red << true << Now;
    QTest::newRow("a command, the focus elsewhere")
        << told(false, Off) << refresh(false, Off, QStringLiteral("Reset red: P1 to 10000"))
        << QStringLiteral("Reset red: P1 to 10000, LED off") << false << Kept;
    QTest::newRow("a command, the focused control says the circuit")
        << told(false, Off)
        << refresh(false, Off, QStringLiteral("Reset red: P1 to 10000"), {}, FocusSaysCircuit)
        << QStringLiteral("Reset red: P1 to 10000") << false << Kept;
    QTest::newRow("an undo says the LED even where the focus says the circuit")
        << told(true, Black)
        << refresh(true, Red, QStringLiteral("Undone: Reset all off"), {},
               FocusSaysCircuit | ReportWithCircuit)
        << QStringLiteral("Undone: Reset all off, ") + Red << false << Now;
    QTest::newRow("an undone click names the switch once")
        << told(true, Black)
        << refresh(false, Off, QStringLiteral("Undone: Switch S"), {},
               ReportWithCircuit | ReportNamesSwitch)
        << QStringLiteral("Undone: Switch S, open, LED off") << false << Now;
    QTest::newRow("a command says the unsaid switch and clears it")
        << told(false, Off, true) << refresh(true, Red, QStringLiteral("Reset red: P1 to 10000"))
        << QStringLiteral("Reset red: P1 to 10000, Switch S, closed, ") + Red << false << Now;
    QTest::newRow("a pot move the reader keeps quiet about, LED the same")
        << told(false, Off) << refresh(false, Off, {}, QStringLiteral("P2 (green), position 10000"))
        << QStringLiteral("P2 (green), position 10000") << false << Kept;
    QTest::newRow("a pot move the reader keeps quiet about, LED changed")
        << told(true, Black) << refresh(true, Red, {}, QStringLiteral("P1 (red), position 10000"))
        << QStringLiteral("P1 (red), position 10000, ") + Red << false << Now;

    // A pot or the switch with the focus: its description changes once, as the message is due.
    QTest::newRow("the focus describes the circuit: the descriptions change when due")
        << told(false, Off) << refresh(true, Black, {}, {}, FocusDescribed)
        << QStringLiteral("Switch S, closed, ") + Black << true << WhenDue;
    QTest::newRow("a reader speaks the focused control's new description: it says the circuit")
        << told(false, Off)
        << refresh(true, Black, {}, {}, FocusDescribed | ReaderSpeaksDescription) << QString()
        << true << WhenDue;
    QTest::newRow("a reader speaks descriptions, the focus on none: the message says all") << told(
        true, Black) << refresh(true, Red, {}, {}, ReaderSpeaksDescription) << Red << false << Now;
    QTest::newRow("a reader speaks descriptions: a pot move it keeps quiet about, alone")
        << told(true, Black)
        << refresh(true, Red, {}, QStringLiteral("P1 (red), position 10000"),
               FocusDescribed | ReaderSpeaksDescription)
        << QStringLiteral("P1 (red), position 10000") << false << WhenDue;
    QTest::newRow("a reader speaks descriptions: an undo from a key says what it did")
        << told(true, Black)
        << refresh(true, Red, QStringLiteral("Undone: P1 (red)"), {},
               FocusSaysCircuit | ReportWithCircuit | FocusDescribed | ReaderSpeaksDescription)
        << QStringLiteral("Undone: P1 (red)") << false << WhenDue;
    QTest::newRow("a reader speaks descriptions: back from the menus, the focus says the circuit")
        << told(false, Off)
        << refresh(true, Red, QStringLiteral("Reset red: P1 to 10000"), {},
               FocusSaysCircuit | ReaderSpeaksDescription)
        << QStringLiteral("Reset red: P1 to 10000") << false << Now;
    // A drag that ends where it began leaves the descriptions as they were: nothing to speak.
    QTest::newRow("a reader speaks descriptions, the circuit back to what they tell: said here")
        << toldDescribing(true, Red, true, Black)
        << refresh(true, Black, {}, {}, FocusDescribed | ReaderSpeaksDescription) << Black << false
        << Kept;
    QTest::newRow("nothing changed while the descriptions wait: they go on waiting")
        << toldDescribing(true, Red, true, Black)
        << refresh(true, Red, {}, {}, FocusDescribed | ReaderSpeaksDescription) << QString()
        << false << Kept;
}

void TestNarration::narrate()
{
    QFETCH(Narrator::Told, before);
    QFETCH(Narrator::Refresh, shown);
    QFETCH(QString, message);
    QFETCH(bool, switchUnsaid);
    QFETCH(int, descriptions);
    const Narrator::Narration narration = Narrator::narrate(before, shown, Switch);
    QCOMPARE(narration.message, message);
    QCOMPARE(int(narration.descriptions), descriptions);
    if (message.isEmpty() && narration.descriptions == Descriptions::Kept) {
        // Nothing said, nothing learnt.
        QCOMPARE(narration.told.led, before.led);
        QCOMPARE(narration.told.closed, before.closed);
    } else {
        QCOMPARE(narration.told.led, shown.led);
        QCOMPARE(narration.told.closed, shown.closed);
    }
    QCOMPARE(narration.told.switchUnsaid, switchUnsaid);
    // The descriptions are the narrator's to change, once it has.
    QCOMPARE(narration.told.describedLed, before.describedLed);
    QCOMPARE(narration.told.describedClosed, before.describedClosed);
}

QTEST_MAIN(TestNarration)
#include "tst_narration.moc"
