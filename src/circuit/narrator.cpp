// SPDX-License-Identifier: MIT
#include "narrator.h"

#include "circuit/announcer.h"
#include "circuit/circuitroutines.h"
#include "circuit/picturewidget.h"
#include "circuit/rgbled.h"
#include "circuit/shapewidget.h"

#include <QApplication>
#include <QMenu>
#include <QSlider>
#include <QStringList>

#include <utility>

Narrator::Narration Narrator::narrate(
    const Told& shown, const Refresh& refresh, const QString& switchName)
{
    // A command says what it did even where the LED stays as it was.
    const bool switched = refresh.closed != shown.closed;
    const bool changed = switched || refresh.led != shown.led;
    if (!changed && refresh.commandReport.isEmpty() && refresh.unspokenPotMove.isEmpty())
        return { shown, QString() };
    // A switch change is told until a message has been said, so that a slider moved right after
    // the click does not hide it.
    Told told { refresh.closed, refresh.led, shown.switchUnsaid || switched };
    QString circuit
        = told.switchUnsaid ? circuitWords(switchName, refresh.closed, refresh.led) : refresh.led;
    if (told.switchUnsaid && refresh.reportNamesSwitch)
        circuit = tr("%1, %2").arg(switchStateText(refresh.closed), refresh.led);
    QString message = circuit;
    if (!refresh.commandReport.isEmpty()) {
        // Back from the menu on a control that describes the circuit, the reader says the
        // circuit as it says the control: saying it here too would say it twice.
        message = refresh.focusSaysCircuit && !refresh.reportWithCircuit
            ? refresh.commandReport
            : tr("%1, %2").arg(refresh.commandReport, circuit);
        told.switchUnsaid = false;
    } else if (!refresh.unspokenPotMove.isEmpty()) {
        message = changed ? tr("%1, %2").arg(refresh.unspokenPotMove, circuit)
                          : refresh.unspokenPotMove;
    }
    return { told, message };
}

QString Narrator::switchStateText(bool closed)
{
    //: The switch's state, said after its name ("Switch S, closed"): the word must suit it.
    return closed ? tr("closed") : tr("open");
}

QString Narrator::circuitWords(const QString& switchName, bool closed, const QString& led)
{
    //: The switch's name, its state and the LED's state, spoken by a screen reader.
    return tr("%1, %2, %3").arg(switchName, switchStateText(closed), led);
}

Narrator::Narrator(TfZarnov& window)
    : QObject(&window)
    , m_window(window)
    , m_announcer(new Announcer(&window))
    , m_shownDisplay(LedDisplayFor(false, 0, 0, 0, {}))
{
    setObjectName(QStringLiteral("narrator"));
    m_shown.led = ledSpokenText(m_shownDisplay);
    connect(m_announcer, &Announcer::announced, this, [this] { m_shown.switchUnsaid = false; });
    describeCircuit();
}

void Narrator::displayShown(bool closed, const TLedDisplay& display)
{
    // The reader says a focused slider's new value, but not one equal to the last value it said
    // of any slider: End on P2 after End on P1 would be silent. The window says where it went.
    QString potMove;
    const QSlider* const pots[] = { m_window.tbPot1, m_window.tbPot2, m_window.tbPot3 };
    for (std::size_t i = 0; i < m_potsSeen.size(); ++i) {
        const int value = pots[i]->value();
        if (value != m_potsSeen[i] && pots[i]->hasFocus()) {
            if (value == m_lastSpokenValue)
                potMove = potNameAndPosition(pots[i]);
            m_lastSpokenValue = value;
        }
        m_potsSeen[i] = value;
    }

    m_shownDisplay = display;
    const Refresh refresh { closed, ledSpokenText(display),
        std::exchange(m_commandReport, QString()), potMove, focusSaysCircuit(),
        std::exchange(m_reportWithCircuit, false), std::exchange(m_reportNamesSwitch, false) };
    const Narration narration = narrate(m_shown, refresh, switchName());
    if (narration.message.isEmpty()) {
        // Nothing changed; a command's news, had there been one, would have been said.
        return;
    }
    m_shown = narration.told;
    describeCircuit();
    m_announcer->announce(narration.message);
}

void Narrator::flush() { m_announcer->flush(); }

void Narrator::presetRun(const QString& caption, const std::array<int, 3>& before)
{
    const QSlider* const pots[] = { m_window.tbPot1, m_window.tbPot2, m_window.tbPot3 };
    QStringList moves;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (pots[i]->value() != before[i])
            //: A pot a preset moved: %1 its number (1 to 3), %2 its new position (0 to 10000).
            moves.append(tr("P%1 to %2").arg(i + 1).arg(pots[i]->value()));
    }
    //: Joins the pots a preset moved ("P1 to 10000, P2 to 0"): a comma and a space, or your
    //: language's own separator of a list.
    const QString joiner = tr(", ");
    //: Said after a preset's name when it left every pot where it was.
    const QString moved = moves.isEmpty() ? tr("no pot moved") : moves.join(joiner);
    //: A preset's news: %1 is its menu item ("Reset blue"), %2 the pots it moved ("P3 to
    //: 10000") or "no pot moved". Said as one sentence: "Reset blue: P3 to 10000".
    m_commandReport
        = tr("%1: %2", "a preset's menu item, then the pots it moved").arg(caption, moved);
}

void Narrator::ledTypeChosen(bool anode)
{
    // The board changes in more places than the display: the reader is told them all at once,
    // the switch with them even where it was open already.
    //: Said after choosing an LED type: what changed on the board.
    m_commandReport = anode
        ? tr("Common anode: supply rails swapped, PNP 8550 transistors, all pots at 0")
        : tr("Common cathode: supply rails as at start, NPN 8050 transistors, all pots at 0");
    m_shown.switchUnsaid = true;
}

void Narrator::decimalChosen(bool decimal)
{
    //: Said after choosing the values' display; it shows from the next change, as on screen.
    announceAfterPending(decimal ? tr("Decimal: values in decimal from the next change")
                                 : tr("Hexadecimal: values in hexadecimal from the next change"));
}

void Narrator::brightnessChosen(bool disabled)
{
    //: Said after the brightness option; it shows from the next change, as on screen.
    announceAfterPending(disabled
            ? tr("LED brightness disabled: the LED solid from the next change")
            : tr("LED brightness enabled: dim colours hatched from the next change"));
}

void Narrator::stepRestored(const QString& name, bool redone)
{
    //: Said after Undo or Redo: %1 is the step's name, as its menu item or "P1 (red)"; the
    //: circuit follows after a comma ("Undone: Common anode, Switch S, closed, …").
    m_commandReport = redone ? tr("Redone: %1").arg(name) : tr("Undone: %1").arg(name);
    m_reportWithCircuit = true;
    m_reportNamesSwitch = name == switchName();
}

void Narrator::zoomed(qreal zoom)
{
    //: Said after a zoom: %1 is the new size in percent of the start size.
    announce(tr("Zoom %1 %").arg(qRound(zoom * 100)));
}

void Narrator::fullScreenChanged(bool on, qreal zoom)
{
    const int percent = qRound(zoom * 100);
    //: Said on entering or leaving full screen: %1 is the size in percent of the start size.
    announce(on ? tr("Full screen, zoom %1 %").arg(percent)
                : tr("Full screen off, zoom %1 %").arg(percent));
}

void Narrator::pictureCopied()
{
    //: Said after "Copy circuit picture".
    announce(tr("Circuit picture copied"));
}

void Narrator::sayCircuit()
{
    announceAfterPending(circuitWords(switchName(), m_shown.closed, m_shown.led));
}

void Narrator::sayPot(const QSlider* pot) { announce(potNameAndPosition(pot)); }

void Narrator::sayMenu(const QMenu* menu)
{
    //: Said on moving to another menu of the bar: %1 is the menu's title ("Options menu").
    announceAfterPending(tr("%1 menu").arg(menu->title()));
}

void Narrator::setFocusDuringMenus(QWidget* focus) { m_focusDuringMenus = focus; }

void Narrator::retranslate()
{
    m_shown.led = ledSpokenText(m_shownDisplay);
    describeCircuit();
}

void Narrator::announce(const QString& text) { m_announcer->announce(text); }

void Narrator::announceAfterPending(const QString& text)
{
    m_announcer->flush();
    m_announcer->announce(text);
}

void Narrator::describeCircuit()
{
    // Where Am I reads the description of the control with the focus: each one has the LED.
    // A reader says nothing when a description changes, so this is no extra speech.
    const auto describe = [](QWidget* control, const QString& text) {
        if (control->accessibleDescription() != text)
            control->setAccessibleDescription(text);
    };
    describe(m_window.shLed, m_shown.led);
    //: Two parts of what a screen reader says, in this order: the switch's state and the LED's
    //: ("closed, red 255, green 0, blue 0: red"), or a command's news and the circuit after it.
    describe(m_window.imSwitch, tr("%1, %2").arg(switchStateText(m_shown.closed), m_shown.led));
    const QString all = circuitWords(switchName(), m_shown.closed, m_shown.led);
    for (QWidget* pot : { m_window.tbPot1, m_window.tbPot2, m_window.tbPot3 })
        describe(pot, all);
}

QString Narrator::potNameAndPosition(const QSlider* pot) const
{
    //: A pot's name ("P1 (red)") and its position, 0 to 10000: "P1 (red), position 0".
    return tr("%1, position %2").arg(pot->accessibleName()).arg(pot->value());
}

bool Narrator::focusSaysCircuit() const
{
    // While the menus opened by F10 are open the bar holds the focus; it goes back after them.
    const QWidget* focus = m_focusDuringMenus ? m_focusDuringMenus.data() : m_window.focusWidget();
    return focus
        && (focus == m_window.imSwitch || focus == m_window.tbPot1 || focus == m_window.tbPot2
            || focus == m_window.tbPot3);
}

QString Narrator::switchName() const { return m_window.imSwitch->accessibleName(); }
