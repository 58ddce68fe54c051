// SPDX-License-Identifier: MIT
// The circuit window from the keyboard: its shortcuts, the order of Tab, and the menu bar opened
// with F10, which gives the focus back where it was once its menus close.
#pragma once

#include <QObject>
#include <QPointer>

class Narrator;
class QMenu;
class QSlider;
class QWidget;
class TfZarnov;

class KeyboardAccess : public QObject {
    Q_OBJECT

public:
    KeyboardAccess(TfZarnov& window, Narrator& narrator);

private:
    // Puts the keyboard focus on a pot (0 to 2 for P1 to P3); the reader says which one and where
    // it stands.
    void focusPot(std::size_t index);
    // Opens the menu bar on its first menu.
    void openMenuBar();
    void menuOpened(QMenu* menu);
    void menuClosed();

    TfZarnov& m_window;
    Narrator& m_narrator;
    QPointer<QWidget> m_focusBeforeMenus;
    bool m_menusFromKey = false;
    // A menu of the bar has just closed: the next one to open came from Left or Right.
    bool m_menuJustClosed = false;
};
