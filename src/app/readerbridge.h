// SPDX-License-Identifier: MIT
// What the platform's accessibility bridge passes on to a screen reader, where that decides what
// the program must say itself.
#pragma once

// True where a reader is told the new text when the accessible description of the control with
// the focus changes, and speaks it: the program need not say that text again.
bool readerSpeaksDescriptionChange();
