// SPDX-License-Identifier: MIT
// The circuit window's menu bar, made from the menu table: each menu and item named, placed,
// checked and given its keys as its row says. It hands out the items by what they are; what an
// item runs is the window's to say.
#pragma once

#include "circuit/menutable.h"

#include <QObject>

#include <array>
#include <vector>

class QAction;
class QMenuBar;

class CircuitMenus : public QObject {
    Q_OBJECT

public:
    // The items belong to `window`, the menus to the bar.
    CircuitMenus(QMenuBar& bar, QObject& window);

    QAction* item(MenuItem item) const { return m_items[std::size_t(item)]; }
    // The caption of an item that changes the circuit, as the table marks it for translation:
    // the name of its step for Undo. None for the other items.
    const char* stepName(MenuItem item) const { return m_stepNames[std::size_t(item)]; }
    // Every menu's and item's caption in the language in use.
    void retranslate();

private:
    std::vector<QAction*> m_rows; // each row's item, or its menu's own item
    std::array<QAction*, MenuItemCount> m_items {};
    std::array<const char*, MenuItemCount> m_stepNames {};
};
