// SPDX-License-Identifier: MIT
// The system's font list, the largest single step of start-up. On Linux it is read beside the
// making of the window; on Windows it is read where it is asked for; a page in a browser has one
// thread and no system fonts, and adds the fonts built into the program instead.
#pragma once

void startReadingFontList();
// Returns once a read started above is done.
void waitForFontList();
