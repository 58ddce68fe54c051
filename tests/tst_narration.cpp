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

Narrator::Told told(bool closed, const QString& led, bool switchUnsaid = false)
{
    return { closed, led, switchUnsaid };
}

Narrator::Refresh refresh(bool closed, const QString& led, const QString& command = {},
    const QString& potMove = {}, bool focusSaysCircuit = false, bool reportWithCircuit = false,
    bool reportNamesSwitch = false)
{
    return { closed, led, command, potMove, focusSaysCircuit, reportWithCircuit,
        reportNamesSwitch };
}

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

    QTest::newRow("nothing changed")
        << told(false, Off) << refresh(false, Off) << QString() << false;
    QTest::newRow("the switch closes") << told(false, Off) << refresh(true, Black)
                                       << QStringLiteral("Switch S, closed, ") + Black << true;
    QTest::newRow("the LED changes, the switch said already")
        << told(true, Black) << refresh(true, Red) << Red << false;
    QTest::newRow("the LED changes before the switch was said")
        << told(true, Black, true) << refresh(true, Red)
        << QStringLiteral("Switch S, closed, ") + Red << true;
    QTest::newRow("a command, the focus elsewhere")
        << told(false, Off) << refresh(false, Off, QStringLiteral("Reset red: P1 to 10000"))
        << QStringLiteral("Reset red: P1 to 10000, LED off") << false;
    QTest::newRow("a command, the focused control says the circuit")
        << told(false, Off)
        << refresh(false, Off, QStringLiteral("Reset red: P1 to 10000"), {}, true)
        << QStringLiteral("Reset red: P1 to 10000") << false;
    QTest::newRow("an undo says the LED even where the focus says the circuit")
        << told(true, Black)
        << refresh(true, Red, QStringLiteral("Undone: Reset all off"), {}, true, true)
        << QStringLiteral("Undone: Reset all off, ") + Red << false;
    QTest::newRow("an undone click names the switch once")
        << told(true, Black)
        << refresh(false, Off, QStringLiteral("Undone: Switch S"), {}, false, true, true)
        << QStringLiteral("Undone: Switch S, open, LED off") << false;
    QTest::newRow("a command says the unsaid switch and clears it")
        << told(false, Off, true) << refresh(true, Red, QStringLiteral("Reset red: P1 to 10000"))
        << QStringLiteral("Reset red: P1 to 10000, Switch S, closed, ") + Red << false;
    QTest::newRow("a pot move the reader keeps quiet about, LED the same")
        << told(false, Off) << refresh(false, Off, {}, QStringLiteral("P2 (green), position 10000"))
        << QStringLiteral("P2 (green), position 10000") << false;
    QTest::newRow("a pot move the reader keeps quiet about, LED changed")
        << told(true, Black) << refresh(true, Red, {}, QStringLiteral("P1 (red), position 10000"))
        << QStringLiteral("P1 (red), position 10000, ") + Red << false;
}

void TestNarration::narrate()
{
    QFETCH(Narrator::Told, before);
    QFETCH(Narrator::Refresh, shown);
    QFETCH(QString, message);
    QFETCH(bool, switchUnsaid);
    const Narrator::Narration narration = Narrator::narrate(before, shown, Switch);
    QCOMPARE(narration.message, message);
    if (message.isEmpty()) {
        // Nothing said, nothing learnt.
        QCOMPARE(narration.told.led, before.led);
        QCOMPARE(narration.told.closed, before.closed);
    } else {
        QCOMPARE(narration.told.led, shown.led);
        QCOMPARE(narration.told.closed, shown.closed);
    }
    QCOMPARE(narration.told.switchUnsaid, switchUnsaid);
}

QTEST_MAIN(TestNarration)
#include "tst_narration.moc"
