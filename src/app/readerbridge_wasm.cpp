// SPDX-License-Identifier: MIT
// In a page Qt puts a control's description into the page's own accessibility tree, where a
// browser's reader reads it with the control. Most do not speak it as it changes: Orca 48 does,
// and so hears the circuit twice, but without the notification the others would hear nothing.
#include "readerbridge.h"

bool readerSpeaksDescriptionChange() { return false; }
