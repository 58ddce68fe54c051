// SPDX-License-Identifier: MIT
// The program's languages: which one the desktop asks for, and switching the translations of the
// program and of Qt's own texts while the program runs. English is the source text and needs no
// translation at all.
#pragma once

#include <QString>
#include <QStringList>

struct Language {
    const char* code; // as in the translation files' names: "de", "pt_BR"
    const char* nativeName; // the language's own name for itself, UTF-8
};

// English first, then every language whose catalogue is built into the program, by code.
const QList<Language>& programLanguages();

// The first of the desktop's user-interface languages (QLocale::uiLanguages(), the most wanted
// first) that the program speaks; English when the first it knows is English or when it knows
// none of them.
QString languageFor(const QStringList& uiLanguages);

// Replaces the installed translations with those of one language ("en": none). Installing sends
// every widget a LanguageChange event; installing the language already in use does nothing.
void setLanguage(const QString& code);
QString currentLanguage();

// A text in one language before the application object exists, as on the command line.
QString translatedBeforeStart(const QString& code, const char* context, const char* text);

// The names a file of the language may carry, the most specific first: "pt_BR", then "pt".
QStringList languageFileSuffixes(const QString& code);
