// SPDX-License-Identifier: MIT
#include "narrator.h"

#include "app/readerbridge.h"
#include "circuit/announcer.h"
#include "circuit/circuitroutines.h"

#include <QApplication>
#include <QMenu>
#include <QSlider>
#include <QStringList>

#include <algorithm>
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
    Told told = shown;
    told.closed = refresh.closed;
    told.led = refresh.led;
    told.switchUnsaid = shown.switchUnsaid || switched;
    Descriptions descriptions = Descriptions::Kept;
    bool readerSaysCircuit = false;
    if (refresh.closed != shown.describedClosed || refresh.led != shown.describedLed) {
        descriptions = refresh.focusDescribed ? Descriptions::WhenDue : Descriptions::Now;
        // The focused control's new description says the circuit where the reader speaks it.
        readerSaysCircuit = refresh.focusDescribed && refresh.readerSpeaksDescription;
    }
    QString circuit
        = told.switchUnsaid ? circuitWords(switchName, refresh.closed, refresh.led) : refresh.led;
    if (told.switchUnsaid && refresh.reportNamesSwitch)
        circuit = tr("%1, %2").arg(switchStateText(refresh.closed), refresh.led);
    QString message = readerSaysCircuit ? QString() : circuit;
    if (!refresh.commandReport.isEmpty()) {
        // Back from the menu on a control that describes the circuit, the reader says the
        // circuit as it says the control: saying it here too would say it twice.
        message = (refresh.focusSaysCircuit && !refresh.reportWithCircuit) || readerSaysCircuit
            ? refresh.commandReport
            : tr("%1, %2").arg(refresh.commandReport, circuit);
        told.switchUnsaid = false;
    } else if (!refresh.unspokenPotMove.isEmpty()) {
        message = changed && !readerSaysCircuit ? tr("%1, %2").arg(refresh.unspokenPotMove, circuit)
                                                : refresh.unspokenPotMove;
    }
    return { told, message, descriptions };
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

Narrator::Narrator(QWidget& window, const Controls& controls)
    : QObject(&window)
    , m_window(window)
    , m_controls(controls)
    , m_announcer(new Announcer(&window))
    , m_shownDisplay(LedDisplayFor(false, 0, 0, 0, {}))
    , m_readerSpeaksDescription(readerSpeaksDescriptionChange())
{
    setObjectName(QStringLiteral("narrator"));
    m_shown.led = ledSpokenText(m_shownDisplay);
    connect(m_announcer, &Announcer::announced, this, [this] { m_shown.switchUnsaid = false; });
    connect(m_announcer, &Announcer::due, this, &Narrator::due);
    describeCircuit();
}

void Narrator::displayShown(const CircuitState& state, const TLedDisplay& display)
{
    // The reader says a focused slider's new value, but not one equal to the last value it said
    // of any slider: End on P2 after End on P1 would be silent. The window says where it went.
    QString potMove;
    for (std::size_t i = 0; i < state.pots.size(); ++i) {
        const int value = state.pots[i];
        if (value != m_state.pots[i] && m_controls.pots[i]->hasFocus()) {
            if (value == m_lastSpokenValue)
                potMove = potNameAndPosition(i, value);
            m_lastSpokenValue = value;
        }
    }

    m_state = state;
    m_shownDisplay = display;
    const Refresh refresh { state.closed, ledSpokenText(display),
        std::exchange(m_commandReport, QString()), potMove, focusSaysCircuit(),
        std::exchange(m_reportWithCircuit, false), std::exchange(m_reportNamesSwitch, false),
        focusDescribed(), m_readerSpeaksDescription };
    const Narration narration = narrate(m_shown, refresh, switchName());
    if (narration.message.isEmpty() && narration.descriptions == Descriptions::Kept) {
        // Nothing changed; a command's news, had there been one, would have been said.
        return;
    }
    m_shown = narration.told;
    if (narration.descriptions == Descriptions::Now)
        describeCircuit();
    else if (narration.descriptions == Descriptions::WhenDue)
        m_describeWhenDue = true;
    // Where the reader speaks the description due, it hears the switch with it.
    m_readerSaysSwitch
        = narration.descriptions == Descriptions::WhenDue && refresh.readerSpeaksDescription;
    announce(narration.message);
}

void Narrator::flush()
{
    dropMenuName();
    m_announcer->flush();
}

void Narrator::presetRun(const QString& caption, const std::array<int, 3>& before)
{
    QStringList moves;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (m_state.pots[i] != before[i])
            //: A pot a preset moved: %1 its number (1 to 3), %2 its new position (0 to 10000).
            moves.append(tr("P%1 to %2").arg(i + 1).arg(m_state.pots[i]));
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

void Narrator::sayPot(std::size_t pot) { announce(potNameAndPosition(pot, m_state.pots[pot])); }

void Narrator::sayMenu(const QMenu* menu)
{
    // A menu left before its name was said is old news: the new one's name takes its place.
    dropMenuName();
    //: Said on moving to another menu of the bar: %1 is the menu's title ("Options menu").
    const QString name = tr("%1 menu").arg(menu->title());
    announceAfterPending(name);
    m_queuedMenuName = name;
}

void Narrator::menusClosed() { dropMenuName(); }

void Narrator::setFocusDuringMenus(QWidget* focus) { m_focusDuringMenus = focus; }

void Narrator::retranslate()
{
    m_shown.led = ledSpokenText(m_shownDisplay);
    describeCircuit();
}

void Narrator::announce(const QString& text)
{
    m_queuedMenuName.clear();
    m_announcer->announce(text);
}

void Narrator::announceAfterPending(const QString& text)
{
    flush();
    announce(text);
}

void Narrator::dropMenuName()
{
    // A menu's name is news only while nothing else has happened since: not once the menus have
    // closed or an item has run.
    if (!m_queuedMenuName.isEmpty() && m_announcer->queued() == m_queuedMenuName)
        m_announcer->announce(QString());
    m_queuedMenuName.clear();
}

void Narrator::due()
{
    if (std::exchange(m_describeWhenDue, false))
        describeCircuit();
    if (std::exchange(m_readerSaysSwitch, false))
        m_shown.switchUnsaid = false;
}

void Narrator::describeCircuit()
{
    // Where Am I reads the description of the control with the focus: each one has the LED.
    // Where a reader speaks the focused control's changed description, the narration counts on
    // it; elsewhere the reader says nothing, so this is no extra speech.
    m_shown.describedClosed = m_shown.closed;
    m_shown.describedLed = m_shown.led;
    const auto describe = [](QWidget* control, const QString& text) {
        if (control->accessibleDescription() != text)
            control->setAccessibleDescription(text);
    };
    describe(m_controls.led, m_shown.led);
    //: Two parts of what a screen reader says, in this order: the switch's state and the LED's
    //: ("closed, red 255, green 0, blue 0: red"), or a command's news and the circuit after it.
    describe(m_controls.switchArea, tr("%1, %2").arg(switchStateText(m_shown.closed), m_shown.led));
    const QString all = circuitWords(switchName(), m_shown.closed, m_shown.led);
    for (QSlider* pot : m_controls.pots)
        describe(pot, all);
}

QString Narrator::potNameAndPosition(std::size_t pot, int position) const
{
    //: A pot's name ("P1 (red)") and its position, 0 to 10000: "P1 (red), position 0".
    return tr("%1, position %2").arg(m_controls.pots[pot]->accessibleName()).arg(position);
}

bool Narrator::isDescribed(const QWidget* control) const
{
    const auto& pots = m_controls.pots;
    return control
        && (control == m_controls.switchArea
            || std::find(pots.begin(), pots.end(), control) != pots.end());
}

bool Narrator::focusSaysCircuit() const
{
    // While the menus opened by F10 are open the bar holds the focus; it goes back after them.
    return isDescribed(m_focusDuringMenus ? m_focusDuringMenus.data() : m_window.focusWidget());
}

bool Narrator::focusDescribed() const
{
    // No reader speaks a description while the bar holds the focus: the control it goes back to
    // is read with its new one.
    return !m_focusDuringMenus && isDescribed(m_window.focusWidget());
}

QString Narrator::switchName() const { return m_controls.switchArea->accessibleName(); }
