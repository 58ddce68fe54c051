// SPDX-License-Identifier: MIT
// Ends the event loop cleanly when the session or a terminal asks the program to stop (SIGTERM,
// SIGINT, SIGHUP; on Windows Ctrl+C, Ctrl+Break or closing the console, the end of the session, a
// WM_CLOSE posted by taskkill), so that windows are closed and everything is freed as after
// "Exit". A program busy in one long step cannot do that: it is ended regardless once the grace
// time has run out, and at once by a second such signal (on Windows: console event; a busy
// program's window messages wait, and Windows offers to end it).
#pragma once

#include <chrono>

void quitOnTerminationSignals(std::chrono::seconds grace = std::chrono::seconds(3));
// True once such a signal has ended the event loops; a signal that arrives while a start-up
// message box runs its own loop must not leave the main loop to start afterwards.
bool terminationRequested();
