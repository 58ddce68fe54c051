// SPDX-License-Identifier: MIT
// A page in a browser: emscripten gives the program its streams (the browser's console), there is
// always a screen, no task bar to name the program to, and a WebAssembly memory, which can grow
// but never shrinks.
#include "platform.h"

#include <QString>

#include <emscripten.h>
#include <emscripten/html5.h>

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
