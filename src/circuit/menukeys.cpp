// SPDX-License-Identifier: MIT
#include "menukeys.h"

namespace {

// The platform's keys with one more that users of other desktops press.
QList<QKeySequence> withKey(QKeySequence::StandardKey standard, const QKeySequence& extra)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(extra))
        keys.append(extra);
    return keys;
}

} // namespace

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
    return withKey(QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal));
}

QList<QKeySequence> zoomOutKeys() { return QKeySequence::keyBindings(QKeySequence::ZoomOut); }

QList<QKeySequence> actualSizeKeys() { return { QKeySequence(Qt::CTRL | Qt::Key_0) }; }

QList<QKeySequence> fullScreenKeys()
{
    // GNOME's scheme, which X11 desktops get, binds no key at all; F11 is every browser's.
    return withKey(QKeySequence::FullScreen, QKeySequence(Qt::Key_F11));
}

QList<QKeySequence> undoKeys() { return QKeySequence::keyBindings(QKeySequence::Undo); }

QList<QKeySequence> redoKeys() { return QKeySequence::keyBindings(QKeySequence::Redo); }
