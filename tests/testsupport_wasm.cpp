// SPDX-License-Identifier: MIT
// What the tests ask of the platform, in a page in a browser: emscripten's POSIX words, image
// plugins linked into the program rather than loaded from files, and one thread.
#include "testsupport.h"

QString fileNotFoundReason() { return QStringLiteral("No such file or directory"); }

QStringList loadedImagePlugins() { return {}; }

bool testsHaveThreads() { return false; }
