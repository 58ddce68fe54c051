// SPDX-License-Identifier: MIT
// Qt's UI Automation bridge raises no event for a changed description: a reader reads the new one
// when it next asks for it, and says nothing as it changes.
#include "readerbridge.h"

bool readerSpeaksDescriptionChange() { return false; }
