// SPDX-License-Identifier: MIT
#include "menuentry.h"

QList<QKeySequence> noKeys() { return {}; }
QList<QKeySequence> quitKeys()
{
    // Some platforms bind no key to quitting; Ctrl+Q is what users of the others expect there.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    return keys.isEmpty() ? QList<QKeySequence> { QKeySequence(Qt::CTRL | Qt::Key_Q) } : keys;
}
QList<QKeySequence> helpKeys() { return QKeySequence::keyBindings(QKeySequence::HelpContents); }
// Ctrl+C stays with the value boxes, which copy their own text with it.
QList<QKeySequence> copyPictureKeys() { return { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) }; }
QList<QKeySequence> zoomInKeys()
{
    // Ctrl+= as well: on many keyboards + takes Shift, and a teacher presses the key without it.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)))
        keys.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    return keys;
}
QList<QKeySequence> zoomOutKeys() { return QKeySequence::keyBindings(QKeySequence::ZoomOut); }
QList<QKeySequence> actualSizeKeys() { return { QKeySequence(Qt::CTRL | Qt::Key_0) }; }
