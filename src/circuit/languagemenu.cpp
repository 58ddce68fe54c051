// SPDX-License-Identifier: MIT
#include "languagemenu.h"

#include "app/language.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

LanguageMenu::LanguageMenu(QWidget* parent)
    : QMenu(parent)
{
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const Language& language : programLanguages()) {
        const QString code = QString::fromLatin1(language.code);
        // Each language in its own name, the same in every language in use.
        QAction* action = addAction(QString::fromUtf8(language.nativeName));
        action->setObjectName(QStringLiteral("mOptionsLanguage_") + code);
        action->setData(code);
        action->setCheckable(true);
        group->addAction(action);
        // Every window hears of it through its own LanguageChange event.
        connect(action, &QAction::triggered, this, [code] { setLanguage(code); });
    }
    checkCurrent();
}

void LanguageMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        checkCurrent();
    QMenu::changeEvent(event);
}

void LanguageMenu::checkCurrent()
{
    for (QAction* action : actions())
        action->setChecked(action->data().toString() == currentLanguage());
}
