// SPDX-License-Identifier: MIT
// A submenu of items of which one is chosen: choosing an item checks it and clears the others,
// through Qt's exclusive action group, and choosing the checked one again keeps it checked. The
// items show the same plain check marks as the menus' other items, not the round marks Qt's
// styles give the items of an exclusive group.
#pragma once

#include <QMenu>

class QActionGroup;

class ChoiceMenu : public QMenu {
    Q_OBJECT

public:
    explicit ChoiceMenu(QWidget* parent = nullptr);

    // Adds a checkable item to the menu and to its choice.
    void addChoice(QAction* item);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    QActionGroup* m_group = nullptr;
};
