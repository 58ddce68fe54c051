// SPDX-License-Identifier: MIT
#include "app/signalquit.h"
#include "startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Without any display Qt would abort with a long platform-plugin message; say it plainly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs(
            "zarnov needs a graphical display (X11 or Wayland) to show its window.\n", stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarnov"));
    quitOnTerminationSignals();
    const ZarnovWindows windows = startZarnov();
    if (terminationRequested())
        return 0;
    return QApplication::exec();
}
