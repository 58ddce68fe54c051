// SPDX-License-Identifier: MIT
// Makes the pictures of the README and the guides: the real window, offscreen, after the switch is
// closed and the "Reset red" preset has run; with --dark under a dark desktop palette, with
// --language in one of the program's languages, with --menu the menu item of that objectName
// chosen first (as many as given, in order).
// Usage: screenshot [--dark] [--language CODE] [--menu NAME]... OUTPUT.png (run where the
// program's run-time files are)

#include "app/language.h"
#include "app/messages.h"
#include "circuit/picturewidget.h"
#include "circuit/rgbled.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPalette>
#include <QPixmap>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The colours GNOME's Adwaita dark style gives a Qt program through the GTK platform theme.
QPalette adwaitaDark()
{
    const QColor window(0x32, 0x32, 0x32);
    const QColor text(0xf0, 0xf0, 0xf0);
    const QColor base(0x24, 0x24, 0x24);
    QPalette palette(text, window, window.lighter(140), window.darker(150), window.darker(120),
        text, Qt::white, base, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x91, 0x91, 0x91));
    return palette;
}

} // namespace

int main(int argc, char* argv[])
{
    bool dark = false;
    const char* language = "en";
    std::vector<const char*> menuItems;
    int next = 1;
    for (; next < argc - 1; ++next) {
        if (std::strcmp(argv[next], "--dark") == 0)
            dark = true;
        else if (std::strcmp(argv[next], "--language") == 0 && next + 2 < argc)
            language = argv[++next];
        else if (std::strcmp(argv[next], "--menu") == 0 && next + 2 < argc)
            menuItems.push_back(argv[++next]);
        else
            break;
    }
    if (next != argc - 1) {
        std::fputs(
            "usage: screenshot [--dark] [--language CODE] [--menu NAME]... OUTPUT.png\n", stderr);
        return 2;
    }
    const char* output = argv[argc - 1];
    // The same picture on every machine, display or not; a screen given to the offscreen
    // platform (large enough for the window's design size) is kept.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (dark)
        QApplication::setPalette(adwaitaDark());

    int failures = 0;
    setMessageSink([&failures](const Message& message) {
        std::fprintf(stderr, "screenshot: %s\n", qPrintable(message.text));
        ++failures;
    });
    setLanguage(QString::fromLatin1(language));
    const ZarnovWindows windows = startZarnov();
    QMainWindow* window = windows.main.get();
    for (const char* name : menuItems) {
        auto* item = window->findChild<QAction*>(QString::fromLatin1(name));
        if (!item) {
            std::fprintf(stderr, "screenshot: no menu item %s\n", name);
            return 2;
        }
        item->trigger();
    }
    window->findChild<PictureWidget*>(QStringLiteral("imSwitch"))->click();
    window->findChild<QAction*>(QStringLiteral("mSimulationResetRed"))->trigger();
    QApplication::processEvents();
    if (failures)
        return 1;

    if (!window->grab().save(QString::fromLocal8Bit(output), "PNG")) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", output);
        return 1;
    }
    return 0;
}
