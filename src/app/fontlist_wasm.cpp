// SPDX-License-Identifier: MIT
// In the page there are no fonts but those built into the program: DejaVu Sans and DejaVu Sans
// Mono, which Qt's platform plugin finds by their names, and the CJK font added here.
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
