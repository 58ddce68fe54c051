// SPDX-License-Identifier: MIT
#include "circuitmenus.h"

#include "circuit/choicemenu.h"
#include "circuit/languagemenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

CircuitMenus::CircuitMenus(QMenuBar& bar, QObject& window)
    : QObject(&window)
{
    setObjectName(QStringLiteral("circuitMenus"));
    bar.setObjectName(QStringLiteral("mMenu"));
    const std::vector<MenuEntry>& table = menuTable();
    m_rows.reserve(table.size());
    QHash<QLatin1String, QMenu*> menus;
    for (const MenuEntry& entry : table) {
        QMenu* parentMenu = entry.parent ? menus.value(QLatin1String(entry.parent)) : nullptr;
        Q_ASSERT(!entry.parent || parentMenu);
        if (parentMenu && entry.separatorBefore)
            parentMenu->addSeparator();
        if (entry.kind != MenuKind::Item && entry.kind != MenuKind::Step) {
            QMenu* menu = nullptr;
            if (entry.kind == MenuKind::LanguageMenu)
                menu = new LanguageMenu(parentMenu);
            else if (entry.kind == MenuKind::ChoiceMenu)
                menu = new ChoiceMenu(parentMenu);
            else
                menu = new QMenu(parentMenu ? static_cast<QWidget*>(parentMenu) : &bar);
            menu->setObjectName(QLatin1String(entry.name));
            if (parentMenu)
                parentMenu->addMenu(menu);
            else
                bar.addMenu(menu);
            menus.insert(QLatin1String(entry.name), menu);
            m_rows.push_back(menu->menuAction());
            continue;
        }
        auto* action = new QAction(&window);
        action->setObjectName(QLatin1String(entry.name));
        action->setCheckable(entry.check != MenuCheck::None);
        action->setChecked(entry.check == MenuCheck::On);
        action->setShortcuts(entry.keys());
        const auto item = std::size_t(*entry.item);
        m_items[item] = action;
        if (entry.kind == MenuKind::Step)
            m_stepNames[item] = entry.caption;
        if (auto* choice = qobject_cast<ChoiceMenu*>(parentMenu))
            choice->addChoice(action);
        else
            parentMenu->addAction(action);
        m_rows.push_back(action);
    }
}

void CircuitMenus::retranslate()
{
    const std::vector<MenuEntry>& table = menuTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        m_rows[i]->setText(QCoreApplication::translate("TfZarnov", table[i].caption));
}
