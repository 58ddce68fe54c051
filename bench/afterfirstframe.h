// SPDX-License-Identifier: MIT
// Runs a function once a window's first frame is painted and flushed: the paint event of the
// top-level window is where that frame starts, and a zero timer set there fires only after the
// whole frame, children and flush included, is done. The start-up figures end there.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void()> m_then;
    bool m_seen = false;
};
