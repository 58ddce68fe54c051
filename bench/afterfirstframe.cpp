// SPDX-License-Identifier: MIT
#include "afterfirstframe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// Queues the callback on the first paint event the window receives, so the object must exist
// before that paint.
AfterFirstFrame::AfterFirstFrame(QWidget* window, std::function<void()> then)
    : m_window(window)
    , m_then(std::move(then))
{
    window->installEventFilter(this);
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
        m_seen = true;
        QTimer::singleShot(0, qApp, m_then);
    }
    // The paint must still reach the window.
    return false;
}
