// SPDX-License-Identifier: MIT
// Qt's AT-SPI bridge, which the desktop's platforms (X11, Wayland) have and offscreen has not.
// Qt 6.4's sends the changed object itself where the new description belongs, and Orca drops it
// unspoken; Qt 6.8's sends the text, which Orca speaks for the focused control. The bridge is part
// of Qt, so the Qt the program runs on decides; the releases after 6.4 are taken to send the
// text, as 6.8 does.
#include "readerbridge.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

bool readerSpeaksDescriptionChange()
{
    const QString platform = QGuiApplication::platformName();
    const bool bridged
        = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    return bridged && QLibraryInfo::version() >= QVersionNumber(6, 5);
}
