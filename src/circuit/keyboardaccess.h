// SPDX-License-Identifier: MIT
// The circuit window from the keyboard: its shortcuts, the order of Tab, and the menu bar opened
// with F10, which gives the focus back where it was once its menus close.
#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <cstddef>

class Narrator;
class PictureWidget;
class QEvent;
class QLineEdit;
class QMainWindow;
class QMenu;
class QSlider;
class QWidget;

class KeyboardAccess : public QObject {
    Q_OBJECT

public:
    // The controls the keys reach: the pots and the switch, then the boxes, in the order of Tab.
    struct Controls {
        std::array<QSlider*, 3> pots;
        PictureWidget* switchArea;
        std::array<QLineEdit*, 6> boxes;
    };

    KeyboardAccess(QMainWindow& window, Narrator& narrator, const Controls& controls);

private:
    // Puts the keyboard focus on a pot (0 to 2 for P1 to P3); the reader says which one and where
    // it stands.
    void focusPot(std::size_t index);
    // Opens the menu bar on its first menu.
    void openMenuBar();
    void menuOpened(QMenu* menu);
    void menuClosed();
    // Puts the focus back where it was before the menus opened.
    void handBackFocus();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QMainWindow& m_window;
    Narrator& m_narrator;
    const Controls m_controls;
    QPointer<QWidget> m_focusBeforeMenus;
    bool m_menusFromKey = false;
    // A menu of the bar has just closed: the next one to open came from Left or Right.
    bool m_menuJustClosed = false;
    // An item of the menus put up this box: the focus goes back once the window is active again.
    bool m_focusAfterBox = false;
    QPointer<QWidget> m_boxFromMenus;
};
