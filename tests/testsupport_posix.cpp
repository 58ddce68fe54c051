// SPDX-License-Identifier: MIT
// What the tests ask of the platform, the POSIX way.
#include "testsupport.h"

#include <QFile>

QString fileNotFoundReason() { return QStringLiteral("No such file or directory"); }

// The image plugins mapped into this process, by file name.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return { QStringLiteral("(no /proc/self/maps)") };
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int at = line.indexOf("/imageformats/");
        if (at < 0)
            continue;
        const QString name = QString::fromLocal8Bit(line.mid(at + 14));
        if (!plugins.contains(name))
            plugins.append(name);
    }
    return plugins;
}

bool testsHaveThreads() { return true; }
