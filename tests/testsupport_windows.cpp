// SPDX-License-Identifier: MIT
// What the tests ask of the platform, the Windows way.
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <psapi.h>

QString fileNotFoundReason() { return qt_error_string(ERROR_FILE_NOT_FOUND); }

// The image plugins loaded into this process, by file name.
QStringList loadedImagePlugins()
{
    HMODULE modules[1024];
    DWORD needed = 0;
    if (!EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &needed))
        return { QStringLiteral("(no module list)") };
    QStringList plugins;
    for (DWORD i = 0; i < needed / sizeof(HMODULE) && i < 1024; ++i) {
        wchar_t path[32768];
        const DWORD length = GetModuleFileNameW(modules[i], path, 32768);
        const QString file = QDir::fromNativeSeparators(QString::fromWCharArray(path, int(length)));
        if (file.contains(QLatin1String("/imageformats/")))
            plugins.append(QFileInfo(file).fileName());
    }
    return plugins;
}

bool testsHaveThreads() { return true; }
