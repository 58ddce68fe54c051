// SPDX-License-Identifier: MIT
// On Windows the list is read on the thread that asks for it. Read on a thread of its own, Qt's
// tidying of that thread's data at its end now and then crashed the program (freeing PCRE2's
// stack with a wild pointer) or, on a QThread, left it hanging at exit, under Wine with Qt 6.4;
// Qt 6.8 still frees that stack at the thread's end.
#include "fontlist.h"

void startReadingFontList() { }

void waitForFontList() { }
