// SPDX-License-Identifier: MIT
// A page in a browser: emscripten gives the program its streams (the browser's console), there is
// always a screen, no task bar to name the program to, and a WebAssembly memory, which can grow
// but never shrinks.
#include "platform.h"

#include <QString>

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
