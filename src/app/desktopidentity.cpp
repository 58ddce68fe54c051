// SPDX-License-Identifier: MIT
#include "desktopidentity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QString>

namespace {

// The build paints the icon at each size it installs and compiles those files in here.
QIcon builtInIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/appicon"));
    for (const QString& name : sizes.entryList({ QStringLiteral("*.png") }, QDir::Files)) {
        icon.addFile(sizes.filePath(name));
    }
    return icon;
}

} // namespace

QString applicationId() { return QStringLiteral("org.zarnov.Zarnov"); }

QIcon applicationIcon() { return QIcon::fromTheme(applicationId(), builtInIcon()); }

void setDesktopIdentity() { QGuiApplication::setDesktopFileName(applicationId()); }

void setFullWindowIcon() { QApplication::setWindowIcon(applicationIcon()); }
