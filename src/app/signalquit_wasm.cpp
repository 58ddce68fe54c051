// SPDX-License-Identifier: MIT
// A page gets no termination signals: the browser ends it with its tab. Nor can the page leave
// Qt's event loop, which is the browser's own and never returns: where Qt would leave it once
// the circuit window has closed ("Exit"), the program ends right there, and the page says so.
#include "signalquit.h"

#include <QGuiApplication>

#include <cstdlib>

void quitOnTerminationSignals(std::chrono::seconds)
{
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, [] { std::_Exit(0); });
}

bool terminationRequested() { return false; }
