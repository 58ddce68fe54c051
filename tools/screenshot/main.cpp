// SPDX-License-Identifier: MIT
// Makes the README's picture of the program: the real window, offscreen, after the switch is
// closed and the "Reset red" preset has run.
// Usage: screenshot OUTPUT.png (run where the program's run-time files are)

#include "app/messages.h"
#include "circuit/picturewidget.h"
#include "circuit/rgbled.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: screenshot OUTPUT.png\n", stderr);
        return 2;
    }
    // The same picture on every machine, display or not.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    int failures = 0;
    setMessageSink([&failures](const Message& message) {
        std::fprintf(stderr, "screenshot: %s\n", qPrintable(message.text));
        ++failures;
    });
    const ZarnovWindows windows = startZarnov();
    TfZarnov* window = windows.main.get();
    window->imSwitch->click();
    window->mSimulationResetRed->trigger();
    QApplication::processEvents();
    if (failures)
        return 1;

    if (!window->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
