// SPDX-License-Identifier: MIT
#include "signalquit.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalSocket[2] = { -1, -1 };
bool requested = false;
unsigned graceSeconds = 3;
volatile std::sig_atomic_t firstSignal = 0;

// endNow and the two handlers run in signal handlers: async-signal-safe calls only.

// Dies of the signal itself, so that whoever sent it sees that it took effect.
[[noreturn]] void endNow(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signal);
    _exit(128 + signal);
}

void onTerminationSignal(int signal)
{
    if (firstSignal != 0)
        endNow(signal);
    firstSignal = signal;
    // The event loop picks the byte up and ends cleanly; if it is stuck in one long step it
    // never will, and the alarm ends the program then.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
    alarm(graceSeconds);
}

void onGraceOver(int) { endNow(firstSignal != 0 ? int(firstSignal) : SIGTERM); }

void handle(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

void quitOnTerminationSignals(std::chrono::seconds grace)
{
    if (signalSocket[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSocket) != 0)
        return;
    graceSeconds = unsigned(std::max<std::chrono::seconds::rep>(grace.count(), 1));
    auto* notifier
        = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalSocket[1], &byte, 1);
        requested = true;
        // exit(), not quit(): quit() does nothing before the main loop runs.
        QCoreApplication::exit(0);
    });

    handle(SIGALRM, onGraceOver);
    handle(SIGTERM, onTerminationSignal);
    handle(SIGINT, onTerminationSignal);
    // The terminal it was started from has closed.
    handle(SIGHUP, onTerminationSignal);
}

bool terminationRequested() { return requested; }
