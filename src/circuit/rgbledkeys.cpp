// SPDX-License-Identifier: MIT
// The circuit window from the keyboard, and what a screen reader is told as the circuit changes.
#include "circuit/rgbled.h"

#include "circuit/announcer.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"
#include "colour/leddisplay.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSlider>
#include <QTimer>

#include <cstddef>
#include <iterator>
#include <utility>

void TfZarnov::createKeys()
{
    m_announcer = new Announcer(this);
    m_shownLed = ledSpokenText(LedDisplayFor(false, 0, 0, 0, {}));
    connect(m_announcer, &Announcer::announced, this, [this] { m_switchNews = false; });
    describeCircuit();

    // Window shortcuts: they act only while this window is the active one, never in the help
    // window, a message box or an open menu.
    const auto key = [this](const QKeySequence& sequence, auto action) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    // The same click as the mouse's: it runs imSwitchClick through the switch's own signal.
    key(QKeySequence(Qt::Key_S), [this] { imSwitch->click(); });
    key(QKeySequence(Qt::Key_L), [this] { sayLed(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_1), [this] { focusPot(tbPot1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_2), [this] { focusPot(tbPot2); });
    key(QKeySequence(Qt::CTRL | Qt::Key_3), [this] { focusPot(tbPot3); });
    // Alt does not reach the menus while a screen reader watches the keyboard; F10 does.
    key(QKeySequence(Qt::Key_F10), [this] { openMenuBar(); });
    for (QMenu* menu : { mSimulation, mOptions, mHelp }) {
        connect(menu, &QMenu::aboutToHide, this, &TfZarnov::menusClosed);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { menuOpened(menu); });
    }

    for (QSlider* pot : { tbPot1, tbPot2, tbPot3 })
        connect(
            pot, &QSlider::valueChanged, this, [this, pot](int value) { potMoved(pot, value); });

    // The pots and boxes take the focus only from a click or a key of their own; Tab goes from a
    // pot on to the switch.
    imSwitch->setFocusPolicy(Qt::StrongFocus);
    QWidget* const chain[]
        = { tbPot1, tbPot2, tbPot3, imSwitch, edPot1, edPot2, edPot3, edRed, edGreen, edBlue };
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TfZarnov::announceCircuit(bool closed, const QString& led)
{
    // A command says what it did even where the LED stays as it was.
    const bool changed = closed != m_shownClosed || led != m_shownLed;
    const QString potNews = std::exchange(m_potNews, QString());
    if (!changed && m_commandNews.isEmpty() && potNews.isEmpty())
        return;
    // A switch change is told until a message has been said, so that a slider moved right after
    // the click does not hide it.
    if (closed != m_shownClosed)
        m_switchNews = true;
    m_shownClosed = closed;
    m_shownLed = led;
    describeCircuit();
    const QString circuit = m_switchNews ? circuitWords(closed, led) : led;
    QString text = circuit;
    if (!m_commandNews.isEmpty()) {
        text = std::exchange(m_commandNews, QString());
        // Back from the menu on a control that describes the circuit, the reader says the
        // circuit as it says the control: saying it here too would say it twice.
        if (!focusSaysCircuit())
            text = tr("%1, %2").arg(text, circuit);
        m_switchNews = false;
    } else if (!potNews.isEmpty()) {
        text = changed ? tr("%1, %2").arg(potNews, circuit) : potNews;
    }
    m_announcer->announce(text);
}

void TfZarnov::potMoved(QSlider* pot, int value)
{
    // The reader says a focused slider's new value, but not one equal to the last value it said
    // of any slider: End on P2 after End on P1 would be silent. The window says where it went.
    if (!pot->hasFocus())
        return;
    if (value == m_readerValue)
        m_potNews = potWords(pot);
    m_readerValue = value;
}

QString TfZarnov::potWords(const QSlider* pot) const
{
    return tr("%1, position %2").arg(pot->accessibleName()).arg(pot->value());
}

bool TfZarnov::focusSaysCircuit() const
{
    // While the menus opened by F10 are open the bar holds the focus; it goes back after them.
    const QWidget* focus = m_menusFromKey ? m_focusBeforeMenus.data() : focusWidget();
    return focus && (focus == imSwitch || focus == tbPot1 || focus == tbPot2 || focus == tbPot3);
}

void TfZarnov::describeCircuit()
{
    // Where Am I reads the description of the control with the focus: each one has the LED.
    // A reader says nothing when a description changes, so this is no extra speech.
    const auto describe = [](QWidget* control, const QString& text) {
        if (control->accessibleDescription() != text)
            control->setAccessibleDescription(text);
    };
    describe(shLed, m_shownLed);
    //: The switch's state, then the LED's, as a screen reader reads them on the switch.
    describe(imSwitch, tr("%1, %2").arg(switchStateText(m_shownClosed), m_shownLed));
    const QString all = circuitWords(m_shownClosed, m_shownLed);
    for (QWidget* pot : { tbPot1, tbPot2, tbPot3 })
        describe(pot, all);
}

QString TfZarnov::circuitWords(bool closed, const QString& led) const
{
    //: The switch's name, its state and the LED's state, spoken by a screen reader.
    return tr("%1, %2, %3").arg(imSwitch->accessibleName(), switchStateText(closed), led);
}

void TfZarnov::sayLed() { tell(circuitWords(m_shownClosed, m_shownLed)); }

void TfZarnov::tell(const QString& text)
{
    m_announcer->flush();
    m_announcer->announce(text);
}

void TfZarnov::tellPreset(const QString& caption, const int (&before)[3])
{
    const QSlider* const pots[] = { tbPot1, tbPot2, tbPot3 };
    QStringList moves;
    for (std::size_t i = 0; i < std::size(pots); ++i) {
        if (pots[i]->value() != before[i])
            moves.append(tr("P%1 to %2").arg(i + 1).arg(pots[i]->value()));
    }
    const QString moved = moves.isEmpty() ? tr("no pot moved") : moves.join(QStringLiteral(", "));
    m_commandNews
        = tr("%1: %2", "a preset's menu item, then the pots it moved").arg(caption, moved);
}

void TfZarnov::focusPot(QSlider* pot)
{
    // A focus change is spoken by the reader itself; a pot that has the focus already is not.
    if (pot->hasFocus()) {
        m_announcer->announce(potWords(pot));
        return;
    }
    pot->setFocus(Qt::ShortcutFocusReason);
}

void TfZarnov::openMenuBar()
{
    QMenuBar* bar = menuBar();
    QWidget* focus = QApplication::focusWidget();
    m_focusBeforeMenus = focus && focus != bar && focus->window() == this ? focus : nullptr;
    m_menusFromKey = true;
    // While its menus are open the bar holds the focus; otherwise each move from one menu to the
    // next can make the reader say the old focus widget again.
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(mSimulation->menuAction());
}

void TfZarnov::menuOpened(QMenu* menu)
{
    // Left and Right from one menu to the next put the reader on the new menu's first item and
    // it never says the menu's name: the window does. The first menu of all is said as the
    // bar takes the focus.
    if (m_menuSwitch)
        tell(tr("%1 menu").arg(menu->title()));
}

void TfZarnov::menusClosed()
{
    // Moving from one menu to the next hides the old one first: wait until none is open.
    m_menuSwitch = true;
    QTimer::singleShot(0, this, [this] {
        m_menuSwitch = false;
        if (!m_menusFromKey || QApplication::activePopupWidget())
            return;
        m_menusFromKey = false;
        if (m_focusBeforeMenus)
            m_focusBeforeMenus->setFocus(Qt::MenuBarFocusReason);
        else if (menuBar()->hasFocus())
            menuBar()->clearFocus();
        m_focusBeforeMenus = nullptr;
    });
}
