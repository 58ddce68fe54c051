// SPDX-License-Identifier: MIT
#include "desktopidentity.h"

#include "app/pngiconstyle.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QString>

namespace {

// The build paints the icon at each size it installs and compiles those files in here, named
// by their size. They are decoded when asked for, not kept: the window system takes every size
// once when a window gets its icon, and held decoded they would take a third of a megabyte for
// the whole run.
QIcon builtInIcon()
{
    // Matched by hand: a name filter would bring in the regular-expression library for this
    // alone, half a megabyte resident for as long as the program runs.
    const QDir folder(QStringLiteral(":/appicon"));
    QStringList files;
    for (const QString& name : folder.entryList(QDir::Files)) {
        bool isSize = false;
        const int side = QStringView(name).chopped(4).toInt(&isSize);
        if (name.endsWith(QLatin1String(".png")) && isSize && side > 0)
            files.append(folder.filePath(name));
    }
    return QIcon(new PngFilesIconEngine(files));
}

} // namespace

QString applicationId() { return QStringLiteral("org.zarnov.Zarnov"); }

QIcon applicationIcon() { return QIcon::fromTheme(applicationId(), builtInIcon()); }

void setDesktopIdentity() { QGuiApplication::setDesktopFileName(applicationId()); }

void setFullWindowIcon() { QApplication::setWindowIcon(applicationIcon()); }
