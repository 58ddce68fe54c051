// SPDX-License-Identifier: MIT
#include "app/language.h"
#include "app/signalquit.h"
#include "startup.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // The program takes no options; these two answer what users of a desktop program try, and
    // everything else on the command line is ignored.
    const auto say = [](const char* text) {
        return translatedBeforeStart(languageFor(QLocale::system().uiLanguages()), "main", text)
            .toUtf8();
    };
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts(
                say(QT_TRANSLATE_NOOP("main",
                        "Usage: zarnov (no options; it reads power_supply.jpg, power_supply2.jpg "
                        "and help.txt from the current folder)"))
                    .constData());
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("zarnov " ZARNOV_VERSION);
            return 0;
        }
    }

    // Without any display Qt would abort with a long platform-plugin message; say it plainly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs(say(QT_TRANSLATE_NOOP("main",
                           "zarnov needs a graphical display (X11 or Wayland) to show its window."))
                       .append('\n')
                       .constData(),
            stderr);
        return 1;
    }

    // Qt takes its own options (-reverse, -style, -platform...) from the arguments it is given.
    // It gets the program name alone, so that nothing typed after it changes the program.
    char fallbackName[] = "zarnov";
    char* qtArgv[] = { argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr };
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Zarnov"));
    quitOnTerminationSignals();
    // The desktop's language, installed before the windows so that they are made in it.
    setLanguage(languageFor(QLocale::system().uiLanguages()));
    const ZarnovWindows windows = startZarnov();
    if (terminationRequested())
        return 0;
    return QApplication::exec();
}
