// SPDX-License-Identifier: MIT
// The few things the program start and start-up do differently on each platform.
#pragma once

#include <QByteArray>

#include <cstdio>
#include <functional>

class QString;

// Makes the standard streams safe to write before anything else runs. On Linux a closed one is
// opened on /dev/null and a pipe whose reader has gone fails a write instead of ending the
// program; on Windows, a program started from a console writes to that console, where no stream
// was given it otherwise, and a Ctrl+C there reaches it.
void prepareStandardStreams();

// One line of UTF-8 text, then a line break, to `stream` (stdout or stderr), written at once.
void printLine(std::FILE* stream, const QByteArray& utf8);

// True where the program cannot have a window at all: on Linux, no display named and no Qt
// platform chosen. Windows always has one.
bool lacksAnyDisplay();

// Names the program to the task bar, which groups its windows and pins it by that id. Nothing
// to do on Linux, where the desktop file name does it.
void setPlatformApplicationId(const QString& id);

// Gives the memory that start-up freed back to the system, where the C library would keep it.
void releaseFreedHeap();

// True in a browser's page, where Qt gives every plain window the whole page and stretches what
// it holds, and draws the frames itself: the program's windows are dialogs there, floating over
// the page, the circuit window without a frame at the page's top left corner.
bool inBrowserPage();

// The program's full screen, passed on to the browser in a page: there the window fills the page,
// and the browser's full screen, which a page gets only shortly after a click or key of the
// user's, makes the page fill the screen. `left` runs when the browser leaves its full screen by
// itself (its own Escape). Nothing to do on a desktop.
void followFullScreen(bool on, const std::function<void()>& left = {});

// The page follows the program's language: its lang and dir attributes, its title and its note
// to a screen reader's user, all in that language. Nothing to do on a desktop.
void followLanguageInPage(const QString& code);
