// SPDX-License-Identifier: MIT
// One row of the circuit window's menu table: what the item is, where it goes, what it runs.
#pragma once

#include "circuit/menukeys.h"

class QAction;
class TfZarnov;

enum class MenuKind {
    Menu, // a menu of the bar, or a submenu of the menu named as its parent
    Item,
    Step, // an item that changes the circuit: one step that Undo takes back
    LanguageMenu, // the submenu of the program's languages
};
enum class MenuCheck { None, Off, On };

struct MenuEntry {
    MenuKind kind;
    const char* name;
    const char* parent; // the menu it belongs to; none for a menu of the bar
    const char* caption; // marked for translation in the window's context
    void (TfZarnov::*handler)() = nullptr;
    QAction* TfZarnov::*field = nullptr; // the item's field, for the items the circuit reads
    MenuCheck check = MenuCheck::None;
    QList<QKeySequence> (*keys)() = noKeys;
    bool separatorBefore = false;
};
