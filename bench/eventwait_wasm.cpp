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
