// SPDX-License-Identifier: MIT
// In the page there are no fonts but Qt's own and the ones built into the program.
#include "fontlist.h"

#include <QDir>
#include <QFontDatabase>

void startReadingFontList()
{
    static const bool added = [] {
        const QDir fonts(QStringLiteral(":/webfonts"));
        for (const QString& name : fonts.entryList(QDir::Files))
            QFontDatabase::addApplicationFont(fonts.filePath(name));
        return true;
    }();
    Q_UNUSED(added);
}

void waitForFontList() { }
