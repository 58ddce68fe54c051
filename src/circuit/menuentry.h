// SPDX-License-Identifier: MIT
// One row of the circuit window's menu table, and the keys an item may have.
#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class TfZarnov;

enum class MenuKind {
    Menu, // a menu of the bar, or a submenu of the menu named as its parent
    Item,
    LanguageMenu, // the submenu of the program's languages
};
enum class MenuCheck { None, Off, On };

// The keys a desktop user expects for the items that have them; the captions stay as they are.
QList<QKeySequence> noKeys();
QList<QKeySequence> quitKeys();
QList<QKeySequence> helpKeys();
QList<QKeySequence> copyPictureKeys();
QList<QKeySequence> zoomInKeys();
QList<QKeySequence> zoomOutKeys();
QList<QKeySequence> actualSizeKeys();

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
