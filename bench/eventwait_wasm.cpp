// SPDX-License-Identifier: MIT
// Built with emscripten's asyncify, which unwinds the stack into the browser and back.
#include "eventwait.h"

#include <QCoreApplication>

#include <emscripten.h>

void waitForMoreEvents()
{
    emscripten_sleep(1);
    QCoreApplication::processEvents();
}

// The runtime is kept alive for the browser's loop; it must be told to end for the page to hear.
void endAtOnce()
{
    emscripten_force_exit(0);
    __builtin_unreachable();
}
