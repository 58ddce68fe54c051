// SPDX-License-Identifier: MIT
// The keys of the circuit window's menu items: the platform's own where it has them, and the keys a
// desktop user expects where it has none. The captions stay as they are.
#pragma once

#include <QKeySequence>
#include <QList>

QList<QKeySequence> noKeys();
QList<QKeySequence> quitKeys();
QList<QKeySequence> helpKeys();
QList<QKeySequence> copyPictureKeys();
QList<QKeySequence> zoomInKeys();
QList<QKeySequence> zoomOutKeys();
QList<QKeySequence> actualSizeKeys();
QList<QKeySequence> fullScreenKeys();
QList<QKeySequence> undoKeys();
QList<QKeySequence> redoKeys();
