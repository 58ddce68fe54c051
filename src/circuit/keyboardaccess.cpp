// SPDX-License-Identifier: MIT
#include "keyboardaccess.h"

#include "circuit/narrator.h"
#include "circuit/picturewidget.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSlider>
#include <QTimer>

#include <vector>

KeyboardAccess::KeyboardAccess(QMainWindow& window, Narrator& narrator, const Controls& controls)
    : QObject(&window)
    , m_window(window)
    , m_narrator(narrator)
    , m_controls(controls)
{
    setObjectName(QStringLiteral("keyboardAccess"));
    // Window shortcuts: they act only while this window is the active one, never in the help
    // window, a message box or an open menu.
    const auto key = [this](const QKeySequence& sequence, auto action) {
        auto* shortcut = new QShortcut(sequence, &m_window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    // The same click as the mouse's: it runs imSwitchClick through the switch's own signal.
    key(QKeySequence(Qt::Key_S), [this] { m_controls.switchArea->click(); });
    key(QKeySequence(Qt::Key_L), [this] { m_narrator.sayCircuit(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_1), [this] { focusPot(0); });
    key(QKeySequence(Qt::CTRL | Qt::Key_2), [this] { focusPot(1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_3), [this] { focusPot(2); });
    // Alt does not reach the menus while a screen reader watches the keyboard; F10 does.
    key(QKeySequence(Qt::Key_F10), [this] { openMenuBar(); });
    for (QAction* item : m_window.menuBar()->actions()) {
        if (QMenu* menu = item->menu()) {
            connect(menu, &QMenu::aboutToHide, this, &KeyboardAccess::menuClosed);
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { menuOpened(menu); });
        }
    }

    // The pots and boxes take the focus only from a click or a key of their own; Tab goes from a
    // pot on to the switch.
    m_controls.switchArea->setFocusPolicy(Qt::StrongFocus);
    std::vector<QWidget*> chain(m_controls.pots.begin(), m_controls.pots.end());
    chain.push_back(m_controls.switchArea);
    chain.insert(chain.end(), m_controls.boxes.begin(), m_controls.boxes.end());
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void KeyboardAccess::focusPot(std::size_t index)
{
    QSlider* pot = m_controls.pots[index];
    // A focus change is spoken by the reader itself; a pot that has the focus already is not.
    if (pot->hasFocus()) {
        m_narrator.sayPot(index);
        return;
    }
    pot->setFocus(Qt::ShortcutFocusReason);
}

void KeyboardAccess::openMenuBar()
{
    QMenuBar* bar = m_window.menuBar();
    QWidget* focus = QApplication::focusWidget();
    m_focusBeforeMenus = focus && focus != bar && focus->window() == &m_window ? focus : nullptr;
    m_menusFromKey = true;
    m_narrator.setFocusDuringMenus(m_focusBeforeMenus);
    // While its menus are open the bar holds the focus; otherwise each move from one menu to the
    // next can make the reader say the old focus widget again.
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(bar->actions().constFirst());
}

void KeyboardAccess::menuOpened(QMenu* menu)
{
    // Left and Right from one menu to the next put the reader on the new menu's first item and
    // it never says the menu's name: the window does. The first menu of all is said as the
    // bar takes the focus.
    if (m_menuJustClosed)
        m_narrator.sayMenu(menu);
}

void KeyboardAccess::menuClosed()
{
    // Moving from one menu to the next hides the old one first: wait until none is open.
    m_menuJustClosed = true;
    QTimer::singleShot(0, this, [this] {
        m_menuJustClosed = false;
        if (!m_menusFromKey || QApplication::activePopupWidget())
            return;
        m_menusFromKey = false;
        m_narrator.menusClosed();
        // The item chosen put up a box, which takes the keyboard in a moment. The focus going back
        // now would have the reader say this window and its control between the menu and the box;
        // it goes back as the window becomes active again, after the box.
        if (QWidget* box = QApplication::activeModalWidget()) {
            m_focusAfterBox = true;
            m_boxFromMenus = box;
            m_window.installEventFilter(this);
            box->installEventFilter(this);
            return;
        }
        handBackFocus();
    });
}

void KeyboardAccess::handBackFocus()
{
    m_narrator.setFocusDuringMenus(nullptr);
    QMenuBar* bar = m_window.menuBar();
    if (m_focusBeforeMenus)
        m_focusBeforeMenus->setFocus(Qt::MenuBarFocusReason);
    else if (bar->hasFocus())
        bar->clearFocus();
    m_focusBeforeMenus = nullptr;
}

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event)
{
    // As the window becomes active, before it gives the focus back to the bar, which held it when
    // the box came up; or as the box goes, where the window kept the keyboard all along.
    const bool back = watched == &m_window
        ? event->type() == QEvent::WindowActivate
        : event->type() == QEvent::Hide && m_window.isActiveWindow();
    if (back && m_focusAfterBox) {
        m_focusAfterBox = false;
        m_window.removeEventFilter(this);
        if (m_boxFromMenus)
            m_boxFromMenus->removeEventFilter(this);
        handBackFocus();
    }
    return QObject::eventFilter(watched, event);
}
