// SPDX-License-Identifier: MIT
// The circuit window's menus as a table: every menu and item of the bar in order, one row each,
// with where it goes, its caption, its check mark and its keys. An item is named by what it is;
// the window gives each item its command.
#pragma once

#include "circuit/menukeys.h"

#include <cstddef>
#include <optional>
#include <vector>

// Every item of the menus that runs a command.
enum class MenuItem {
    ResetAllOff,
    ResetAllOn,
    ResetRed,
    ResetGreen,
    ResetBlue,
    Undo,
    Redo,
    CopyPicture,
    Exit,
    LedCathode,
    LedAnode,
    RGBDec,
    RGBHex,
    NoBrightness,
    ZoomIn,
    ZoomOut,
    ZoomActual,
    FullScreen,
    HelpHelp,
    HelpAbout,
};
inline constexpr std::size_t MenuItemCount = std::size_t(MenuItem::HelpAbout) + 1;

enum class MenuKind {
    Menu, // a menu of the bar, or a submenu of the menu named as its parent
    ChoiceMenu, // a submenu of checkable items of which one is checked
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
    std::optional<MenuItem> item = {}; // which item it is; none for a menu
    MenuCheck check = MenuCheck::None;
    QList<QKeySequence> (*keys)() = noKeys;
    bool separatorBefore = false;
};

const std::vector<MenuEntry>& menuTable();
