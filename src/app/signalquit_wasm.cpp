// SPDX-License-Identifier: MIT
// A page gets no termination signals: the browser ends it with its tab. Nor can the page leave
// Qt's event loop, which is the browser's own and never returns: where Qt would leave it ("Exit",
// or the circuit window closed), the program ends right there, and the page says so. The runtime
// is kept alive for the loop's sake, so it is told to end all the same; only then does the page
// hear of the end.
#include "signalquit.h"

#include <QCoreApplication>
#include <QEvent>

#include <emscripten.h>

namespace {

class EndOnQuit : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            emscripten_force_exit(0);
        return false;
    }
};

} // namespace

void quitOnTerminationSignals(std::chrono::seconds)
{
    static EndOnQuit filter;
    QCoreApplication::instance()->installEventFilter(&filter);
}

bool terminationRequested() { return false; }
