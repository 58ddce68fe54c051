// SPDX-License-Identifier: MIT
// In a page Qt puts a control's description into the page's own accessibility tree, where a
// browser's reader reads it with the control and does not speak it as it changes.
#include "readerbridge.h"

bool readerSpeaksDescriptionChange() { return false; }
