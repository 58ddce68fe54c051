// SPDX-License-Identifier: MIT
// What a screen reader is told as the circuit changes: the switch and the LED after each display
// refresh, what a command did, and the words the display does not show. The reader speaks a
// focused control's name, value and description by itself; this says the rest, once, through an
// Announcer, and keeps the circuit in the descriptions of the pots and the switch. Where the
// platform's bridge makes the reader speak the focused control's changed description, that
// change says the circuit, and the message leaves it out.
// What each refresh says is decided by narrate(), a pure function of what was shown before and
// what the refresh shows. It knows the circuit only as each refresh hands it over.
#pragma once

#include "circuit/circuitstate.h"
#include "colour/leddisplay.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class Announcer;
class QMenu;
class QSlider;
class QWidget;

class Narrator : public QObject {
    Q_OBJECT

public:
    // What the reader was last told of the circuit.
    struct Told {
        bool closed = false;
        QString led; // the LED's state in words
        // The switch changed and no message has been said since: the next one names it.
        bool switchUnsaid = false;
        // The circuit as the descriptions of the pots and the switch tell it now.
        bool describedClosed = false;
        QString describedLed;
    };
    // What a display refresh shows, and what led to it.
    struct Refresh {
        bool closed = false;
        QString led;
        QString commandReport; // what the command that ran the refresh did; empty for none
        QString
            unspokenPotMove; // a focused pot's move the reader itself would not say; empty for none
        bool focusSaysCircuit = false; // the reader says the circuit with the focused control
        // The command's report is followed by the circuit even where the focus says it: an
        // undo, which may come from a key with the focus staying where it is.
        bool reportWithCircuit = false;
        // The report names the switch already (an undone click): the circuit follows without
        // naming it again.
        bool reportNamesSwitch = false;
        // The control with the focus now is one that describes the circuit, a pot or the switch.
        bool focusDescribed = false;
        // The reader speaks the new description of the control with the focus by itself.
        bool readerSpeaksDescription = false;
    };
    // When the descriptions change to the circuit the refresh shows.
    enum class Descriptions {
        Kept, // they tell it already
        Now,
        // As the message is due, after the pause: a reader that speaks the focused control's
        // changed description says it once, not at each step of a drag.
        WhenDue,
    };
    struct Narration {
        Told told;
        QString message; // empty: nothing to say
        Descriptions descriptions = Descriptions::Kept;
    };
    static Narration narrate(const Told& shown, const Refresh& refresh, const QString& switchName);

    // Words the window and the narration share, in the language in use.
    static QString switchStateText(bool closed);
    static QString circuitWords(const QString& switchName, bool closed, const QString& led);

    // The controls a reader meets the circuit on: the pots, named for the reader, and the switch
    // and the LED; the descriptions of the switch, the LED and the pots tell the circuit.
    struct Controls {
        std::array<QSlider*, 3> pots;
        QWidget* switchArea;
        QWidget* led;
    };

    // The announcer goes into `window`, whose focus decides what the reader says itself. Whether
    // the reader speaks a changed description is the platform's; a test plays either reader.
    Narrator(QWidget& window, const Controls& controls);
    void setReaderSpeaksDescription(bool speaks) { m_readerSpeaksDescription = speaks; }

    Announcer* announcer() const { return m_announcer; }

    // After each display refresh, with the circuit it shows and what it showed.
    void displayShown(const CircuitState& state, const TLedDisplay& display);
    // Says at once whatever is still waiting, so that a command's news does not replace it.
    void flush();
    // A preset moved the pots from where they were before to where the refreshes it ran showed
    // them; the refresh that follows says it.
    void presetRun(const QString& caption, const std::array<int, 3>& before);
    // The LED type changed the whole board; the refresh that follows says it with the switch.
    void ledTypeChosen(bool anode);
    void decimalChosen(bool decimal);
    void brightnessChosen(bool disabled);
    // A step undone or done again; the refresh that follows says it, then the LED.
    void stepRestored(const QString& name, bool redone);
    void zoomed(qreal zoom);
    void fullScreenChanged(bool on, qreal zoom);
    void pictureCopied();
    // The switch and the LED as the display shows them now.
    void sayCircuit();
    // A pot's name and position (0 to 2 for P1 to P3), for a shortcut that leaves the focus where
    // it was.
    void sayPot(std::size_t pot);
    void sayMenu(const QMenu* menu);
    // The menus opened from the keyboard have closed.
    void menusClosed();
    // While the menus opened from the keyboard are open, the control the focus goes back to.
    void setFocusDuringMenus(QWidget* focus);
    // The same state in the language now in use: no news for the reader.
    void retranslate();

private:
    // Queues a message in place of any not yet said.
    void announce(const QString& text);
    // Says a message after anything still waiting: for what the display does not show.
    void announceAfterPending(const QString& text);
    // Forgets the name of a menu that is still waiting to be said.
    void dropMenuName();
    // The descriptions a reader reads with the focused control (Where Am I), as last told.
    void describeCircuit();
    // The pause is over: what waited for it is done.
    void due();
    QString potNameAndPosition(std::size_t pot, int position) const;
    bool isDescribed(const QWidget* control) const;
    bool focusSaysCircuit() const;
    bool focusDescribed() const;
    QString switchName() const;

    QWidget& m_window;
    const Controls m_controls;
    Announcer* m_announcer = nullptr;
    Told m_shown;
    TLedDisplay m_shownDisplay;
    CircuitState m_state; // the circuit as the last refresh showed it
    QString m_commandReport;
    bool m_reportWithCircuit = false;
    bool m_reportNamesSwitch = false;
    int m_lastSpokenValue = -1; // the last pot value the reader said by itself
    QPointer<QWidget> m_focusDuringMenus;
    bool m_readerSpeaksDescription = false;
    bool m_describeWhenDue = false;
    bool m_readerSaysSwitch = false; // the description due says the switch
    QString m_queuedMenuName;
};
