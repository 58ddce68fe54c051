// SPDX-License-Identifier: MIT
#include "app/language.h"
#include "app/platform.h"
#include "app/signalquit.h"
#include "startup.h"

#include <QApplication>
#include <QList>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// While the application object is built, Qt either reaches the window system or ends with a fatal
// error about its platform plugin, after warnings that explain little. That error is said in one
// line and ends the program with status 1 instead of an abort; the warnings held meanwhile are
// passed on when the start succeeds.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>& heldMessages()
{
    static QList<HeldMessage> held;
    return held;
}

// A line for the terminal in the desktop's language; no application object need exist yet.
QByteArray sayBeforeStart(const char* text)
{
    return translatedBeforeStart(languageFor(QLocale::system().uiLanguages()), "main", text)
        .toUtf8();
}

void onStartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
        QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            display = qEnvironmentVariable("WAYLAND_DISPLAY");
        const QByteArray line = platform.isEmpty()
            //: A line on the terminal when the display cannot be reached: %1 is the display's
            //: name (":0"). Keep "zarnov" as it is: it is the command's name.
            ? QString::fromUtf8(sayBeforeStart(QT_TRANSLATE_NOOP(
                                    "main", "zarnov: cannot connect to the display \"%1\"")))
                  .arg(display)
                  .toUtf8()
            : QString::fromUtf8(
                //: The same when a Qt platform was asked for: %1 is its name ("xcb", "wayland").
                sayBeforeStart(QT_TRANSLATE_NOOP("main",
                    "zarnov: cannot connect to the display: the Qt platform \"%1\" cannot start")))
                  .arg(platform)
                  .toUtf8();
        printLine(stderr, line);
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        previousHandler(type, context, text);
        return;
    }
    heldMessages().append({ type, QByteArray(context.category ? context.category : ""), text });
}

void passOnHeldMessages()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : std::as_const(heldMessages())) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        previousHandler(held.type, context, held.text);
    }
    heldMessages().clear();
}

} // namespace

int main(int argc, char* argv[])
{
    prepareStandardStreams();
    // The program takes no options; these two answer what users of a desktop program try, and
    // everything else on the command line is ignored.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            //: The answer to "zarnov --help" on the terminal, one line; the file names and
            //: "zarnov" stay as they are.
            printLine(stdout,
                sayBeforeStart(QT_TRANSLATE_NOOP("main",
                    "Usage: zarnov (no options; it reads power_supply.jpg, power_supply2.jpg "
                    "and help.txt from the current folder)")));
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            printLine(stdout, "zarnov " ZARNOV_VERSION);
            return 0;
        }
    }

    // Without any display Qt would abort with a long platform-plugin message; say it plainly.
    if (lacksAnyDisplay()) {
        //: A line on the terminal when zarnov is started where there is no display at all.
        printLine(stderr,
            sayBeforeStart(QT_TRANSLATE_NOOP(
                "main", "zarnov needs a graphical display (X11 or Wayland) to show its window.")));
        return 1;
    }

    // The desktop's fonts choose among the faces that draw a script by the locale's language:
    // Chinese and Japanese share their characters but draw many of them differently. Started in
    // a language the locale does not name (LANGUAGE=ja on an English desktop), the faces are
    // chosen for the program's language, as on a desktop of that language.
    const QString language = languageFor(QLocale::system().uiLanguages());
    if (qEnvironmentVariableIsEmpty("FC_LANG"))
        qputenv("FC_LANG", QString(language).replace(u'_', u'-').toLower().toLatin1());

    // Qt takes its own options (-reverse, -style, -platform...) from the arguments it is given.
    // It gets the program name alone, so that nothing typed after it changes the program.
    char fallbackName[] = "zarnov";
    char* qtArgv[] = { argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr };
    int qtArgc = 1;
    previousHandler = qInstallMessageHandler(onStartUpMessage);
    QApplication app(qtArgc, qtArgv);
    passOnHeldMessages();
    QApplication::setApplicationName(QStringLiteral("Zarnov"));
    quitOnTerminationSignals();
    // The desktop's language, installed before the windows so that they are made in it.
    setLanguage(language);
    const ZarnovWindows windows = startZarnov(WindowPlacement::AppInPage);
    if (terminationRequested())
        return 0;
    return QApplication::exec();
}
