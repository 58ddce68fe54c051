// SPDX-License-Identifier: MIT
// One wait of the commands' timer for what the window system still owes (a new window's first
// paint): a few milliseconds of the event loop on a desktop. In a page the window system is the
// browser, which paints a new window only once the page's one thread has come back to it. And
// the end, which a page must be told of.
#pragma once

void waitForMoreEvents();
// Ends the program at once, its report written: no exit handlers, no tidying of the window. The
// page hears of the end.
[[noreturn]] void endAtOnce();
