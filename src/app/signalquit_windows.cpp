// SPDX-License-Identifier: MIT
// The Windows ways of asking a program to stop: Ctrl+C, Ctrl+Break or closing the console it was
// started from (console control events, delivered on a thread of their own), the end of the
// session (WM_QUERYENDSESSION, WM_ENDSESSION) and a WM_CLOSE from another program, as taskkill
// gives it. The window's own close button, Alt+F4 and the task bar's "Close window" come as the
// system command SC_CLOSE first, whose WM_CLOSE stays an ordinary close.
#include "signalquit.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

#include <windows.h>

namespace {

bool requested = false;
DWORD graceMilliseconds = 3000;
volatile LONG controlEvents = 0;

// The event loops end as after "Exit"; main returns and everything is freed on the way.
void endEventLoops()
{
    requested = true;
    // exit(), not quit(): quit() does nothing before the main loop runs.
    QCoreApplication::exit(0);
}

// Runs on the thread Windows starts for each console event. Returning from CTRL_CLOSE_EVENT ends
// the process at once, so the handler waits for the clean end there too.
BOOL WINAPI onConsoleControl(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    if (InterlockedIncrement(&controlEvents) > 1)
        TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    QCoreApplication* app = QCoreApplication::instance();
    if (app)
        QMetaObject::invokeMethod(app, endEventLoops, Qt::QueuedConnection);
    // A program busy in one long step never gets to the request; it is ended once the grace time
    // has run out. Ending cleanly first ends this thread with the process.
    Sleep(graceMilliseconds);
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    return TRUE;
}

class SessionEndFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override
    {
        const MSG* msg = static_cast<const MSG*>(message);
        Q_UNUSED(eventType);
        if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == SC_CLOSE) {
            m_userClosing = true;
            return false;
        }
        if (msg->message == WM_CLOSE) {
            if (m_userClosing) {
                m_userClosing = false;
                return false;
            }
            endEventLoops();
            return true;
        }
        // The session ends; the program has nothing to save and lets it go (Qt answers the
        // query that comes first).
        if (msg->message == WM_ENDSESSION && msg->wParam) {
            if (!requested)
                endEventLoops();
            *result = 0;
            return true;
        }
        return false;
    }

private:
    bool m_userClosing = false;
};

} // namespace

void quitOnTerminationSignals(std::chrono::seconds grace)
{
    static SessionEndFilter filter;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    graceMilliseconds = DWORD(std::max<std::chrono::seconds::rep>(grace.count(), 1) * 1000);
    QCoreApplication::instance()->installNativeEventFilter(&filter);
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

bool terminationRequested() { return requested; }
