// SPDX-License-Identifier: MIT
// A page in a browser: emscripten gives the program its streams (the browser's console), there is
// always a screen, no task bar to name the program to, and a WebAssembly memory, which can grow
// but never shrinks.
#include "platform.h"

#include <QCoreApplication>
#include <QString>

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <string>

void prepareStandardStreams() { }

void printLine(std::FILE* stream, const QByteArray& utf8)
{
    std::fputs(utf8.constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

bool lacksAnyDisplay() { return false; }

void setPlatformApplicationId(const QString&) { }

void releaseFreedHeap() { }

bool inBrowserPage() { return true; }

namespace {

std::function<void()>& browserLeft()
{
    static std::function<void()> left;
    return left;
}

EM_BOOL fullScreenChanged(int, const EmscriptenFullscreenChangeEvent* event, void*)
{
    if (!event->isFullscreen && browserLeft()) {
        const std::function<void()> left = std::move(browserLeft());
        browserLeft() = nullptr;
        left();
    }
    return EM_FALSE;
}

} // namespace

void followFullScreen(bool on, const std::function<void()>& left)
{
    static const bool watching
        = emscripten_set_fullscreenchange_callback(
              EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, fullScreenChanged)
        == EMSCRIPTEN_RESULT_SUCCESS;
    Q_UNUSED(watching);
    // The browser refuses without a recent gesture of the user's, or in a frame that does not
    // allow it; the window still fills the page.
    browserLeft() = on ? left : nullptr;
    if (on) {
        EM_ASM({
            const page = document.documentElement;
            if (document.fullscreenEnabled && !document.fullscreenElement && page.requestFullscreen)
                page.requestFullscreen().catch(function() {});
        });
    } else {
        EM_ASM({
            if (document.fullscreenElement)
                document.exitFullscreen().catch(function() {});
        });
    }
}

void followLanguageInPage(const QString& code)
{
    emscripten::val document = emscripten::val::global("document");
    emscripten::val page = document["documentElement"];
    // "pt_BR" is "pt-BR" to the browser, which reads it to choose a screen reader's voice.
    page.call<void>(
        "setAttribute", std::string("lang"), QString(code).replace(u'_', u'-').toStdString());
    // The one string whose translation says that the language is written right to left.
    const bool rightToLeft = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION")
        == QLatin1String("RTL");
    page.call<void>("setAttribute", std::string("dir"), std::string(rightToLeft ? "rtl" : "ltr"));
    // The program's name and what it is, as the desktop's application menu shows them.
    const QString title = QCoreApplication::translate("DesktopEntry", "Zarnov")
        + QStringLiteral(" – ")
        + QCoreApplication::translate("DesktopEntry", "Colour Mixing Circuit");
    document.set("title", title.toStdString());
    emscripten::val note
        = document.call<emscripten::val>("getElementById", std::string("reader-note"));
    if (note.isNull())
        return;
    //: The page's first words for a screen reader's user, before the circuit window: how its keys
    //: reach the program. Keep the readers' own names and their letter keys (NVDA, Z, A); write
    //: Space and Insert as your keyboards print them, as the menus and the help do.
    note.set("textContent",
        QCoreApplication::translate("Page",
            "Where your screen reader keeps the keys for itself (browse mode), switch it to focus "
            "mode to give them to Zarnov: NVDA+Space in NVDA, Insert+Z in JAWS, Orca+A in Orca. "
            "ChromeVox and VoiceOver pass them on.")
            .toStdString());
}
