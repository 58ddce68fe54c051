// SPDX-License-Identifier: MIT
// The circuit window in the language in use: the language menu, and what a switch of the
// language redoes while the circuit stays as it is.
#include "circuit/rgbled.h"

#include "app/language.h"
#include "circuit/rgbledboard.h"
#include "colour/leddisplay.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QSlider>

void TfZarnov::createLanguageMenu()
{
    mOptionsLanguage = mOptions->addMenu(QString());
    mOptionsLanguage->setObjectName(QStringLiteral("mOptionsLanguage"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const Language& language : programLanguages()) {
        const QString code = QString::fromLatin1(language.code);
        // Each language in its own name, the same in every language in use.
        auto* action = mOptionsLanguage->addAction(QString::fromUtf8(language.nativeName));
        action->setObjectName(QStringLiteral("mOptionsLanguage_") + code);
        action->setData(code);
        action->setCheckable(true);
        action->setChecked(code == currentLanguage());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    }
}

void TfZarnov::chooseLanguage(const QString& code)
{
    // Every window hears of it through its own LanguageChange event.
    setLanguage(code);
}

void TfZarnov::languageChanged()
{
    retranslate();
    for (QAction* action : mOptionsLanguage->actions())
        action->setChecked(action->data().toString() == currentLanguage());
    for (std::size_t i = 0; i < BoardControls.size(); ++i) {
        if (BoardControls[i].kind == BoardKind::StaticText) {
            setCaption(static_cast<QLabel*>(m_boardControls[i]), tr(BoardControls[i].content));
        }
    }
    setCaption(laLed, ledTypeCaption(LedType));
    // The display's words for the state it shows; a display option chosen since the last
    // refresh still waits for the next one, as in any language.
    const TLedDisplay d = LedDisplayFor(
        Switch.Closed, tbPot1->value(), tbPot2->value(), tbPot3->value(), m_shownOptions);
    if (d.LabelVisible)
        setAutoSizedText(laLedColor, ledLabelText(d));
    // The same state in new words is no news for the screen reader.
    m_shownLed = ledSpokenText(d);
    describeCircuit();
}
