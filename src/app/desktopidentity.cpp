// SPDX-License-Identifier: MIT
#include "desktopidentity.h"

#include "app/pngiconstyle.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace {

// The build paints the icon at each size it installs and compiles those files in here.
QIcon builtInIcon()
{
    QIcon icon;
    // Matched by hand: a name filter would bring in the regular-expression library for this
    // alone, half a megabyte resident for as long as the program runs.
    const QDir sizes(QStringLiteral(":/appicon"));
    for (const QString& name : sizes.entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".png")))
            icon.addPixmap(readPngFile(sizes.filePath(name)));
    }
    return icon;
}

} // namespace

QString applicationId() { return QStringLiteral("org.zarnov.Zarnov"); }

QIcon applicationIcon() { return QIcon::fromTheme(applicationId(), builtInIcon()); }

void setDesktopIdentity() { QGuiApplication::setDesktopFileName(applicationId()); }

void setFullWindowIcon() { QApplication::setWindowIcon(applicationIcon()); }
