// SPDX-License-Identifier: MIT
#include "desktopidentity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QString>

QString applicationId() { return QStringLiteral("org.zarnov.Zarnov"); }

QIcon applicationIcon()
{
    // The build paints the icon at each size it installs and compiles those files in here.
    QIcon builtIn;
    const QDir sizes(QStringLiteral(":/appicon"));
    for (const QString& name : sizes.entryList({ QStringLiteral("*.png") }, QDir::Files))
        builtIn.addFile(sizes.filePath(name));
    return QIcon::fromTheme(applicationId(), builtIn);
}

void setDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(applicationId());
    QApplication::setWindowIcon(applicationIcon());
}
