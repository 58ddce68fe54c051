// SPDX-License-Identifier: MIT
#include "choicemenu.h"

#include <QActionGroup>
#include <QStyleOptionMenuItem>

ChoiceMenu::ChoiceMenu(QWidget* parent)
    : QMenu(parent)
    , m_group(new QActionGroup(this))
{
    m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
}

void ChoiceMenu::addChoice(QAction* item)
{
    Q_ASSERT(item->isCheckable());
    addAction(item);
    m_group->addAction(item);
}

void ChoiceMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    if (option->checkType == QStyleOptionMenuItem::Exclusive)
        option->checkType = QStyleOptionMenuItem::NonExclusive;
}
