// SPDX-License-Identifier: MIT
#include "desktopidentity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QString>

#include <climits>

namespace {

// The build paints the icon at each size it installs and compiles those files in here.
QIcon builtInIcon(int largestSize)
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/appicon"));
    for (const QString& name : sizes.entryList({ QStringLiteral("*.png") }, QDir::Files)) {
        const QString path = sizes.filePath(name);
        if (QImageReader(path).size().width() <= largestSize)
            icon.addFile(path);
    }
    return icon;
}

} // namespace

QString applicationId() { return QStringLiteral("org.zarnov.Zarnov"); }

QIcon applicationIcon() { return QIcon::fromTheme(applicationId(), builtInIcon(INT_MAX)); }

void setDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(applicationId());
    QApplication::setWindowIcon(builtInIcon(64));
}

void setFullWindowIcon() { QApplication::setWindowIcon(applicationIcon()); }
