// SPDX-License-Identifier: MIT
// The circuit window from the keyboard, and what a screen reader is told as the circuit changes.
#include "circuit/rgbled.h"

#include "circuit/announcer.h"
#include "circuit/picturewidget.h"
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

void TfZarnov::createKeys()
{
    m_announcer = new Announcer(this);
    m_shownLed = ledSpokenText(LedDisplayFor(false, 0, 0, 0, {}));
    connect(m_announcer, &Announcer::announced, this, [this] { m_switchNews = false; });

    // Window shortcuts: they act only while this window is the active one, never in the help
    // window, a message box or an open menu.
    const auto key = [this](const QKeySequence& sequence, auto action) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    // The same click as the mouse's: it runs imSwitchClick through the switch's own signal.
    key(QKeySequence(Qt::Key_S), [this] { imSwitch->click(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_1), [this] { focusPot(tbPot1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_2), [this] { focusPot(tbPot2); });
    key(QKeySequence(Qt::CTRL | Qt::Key_3), [this] { focusPot(tbPot3); });
    // Alt does not reach the menus while a screen reader watches the keyboard; F10 does.
    key(QKeySequence(Qt::Key_F10), [this] { openMenuBar(); });
    for (QMenu* menu : { mSimulation, mOptions, mHelp })
        connect(menu, &QMenu::aboutToHide, this, &TfZarnov::menusClosed);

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
    if (closed == m_shownClosed && led == m_shownLed)
        return;
    // A switch change is told until a message has been said, so that a slider moved right after
    // the click does not hide it.
    if (closed != m_shownClosed)
        m_switchNews = true;
    m_shownClosed = closed;
    m_shownLed = led;
    QString text = led;
    if (m_switchNews) {
        //: The switch's name, its state and the LED's state, spoken by a screen reader.
        text = tr("%1, %2, %3").arg(imSwitch->accessibleName(), switchStateText(closed), led);
    }
    m_announcer->announce(text);
}

void TfZarnov::focusPot(QSlider* pot)
{
    // A focus change is spoken by the reader itself; a pot that has the focus already is not.
    if (pot->hasFocus()) {
        m_announcer->announce(tr("%1, position %2").arg(pot->accessibleName()).arg(pot->value()));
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

void TfZarnov::menusClosed()
{
    // Moving from one menu to the next hides the old one first: wait until none is open.
    QTimer::singleShot(0, this, [this] {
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
