// SPDX-License-Identifier: MIT
// How large the windows may be on a screen: the zoom that fits a window into the screen's free
// area, the zoom steps a user goes through, and the floor below which the board's text would
// no longer be readable.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// A window's size split by how it grows: the part that scales with the zoom (at zoom 1) and the
// part that does not (the window frame).
struct WindowExtent {
    QSize scaled;
    QSize fixed;
};

// The largest zoom at which the window fits the area; any zoom when the area is empty.
qreal fittingZoom(const WindowExtent& extent, const QRect& available);

// The zoom below which the board's smallest text (of the given design height) would come out
// smaller than the readable floor in logical pixels, at a density in logical pixels per design
// pixel.
constexpr int ReadableTextPixels = 8;
qreal readableZoom(int smallestDesignText, qreal density);

// The steps offered, as fractions of the design size.
const std::vector<qreal>& zoomSteps();

// The step after `current` in the direction (+1 or -1) among the steps and `start`, within
// [lowest, highest]; `current` itself where there is none.
qreal nextZoom(qreal current, int direction, qreal start, qreal lowest, qreal highest);

// The frame's new top-left corner: where it was, moved just enough to lie inside the area, and
// to the area's top-left corner where it is larger than the area.
QPoint placeInside(const QRect& frame, const QRect& available);

// What the window manager adds around a window; before the window is shown, the guess. Nothing
// around a window without a frame.
QSize windowFrameExtra(const QWidget* window);
// A title bar and thin borders, as most window managers draw them.
QSize guessedFrameExtra();
// Moves a top-level window, frame and all, just enough to lie inside the area.
void keepWindowInside(QWidget* window, const QRect& available);

// Makes `window` one of the program's top-level windows, at `place` on a desktop: the circuit
// window (`main`) with a minimise button, the others without. In a browser's page, where Qt gives
// a plain window the whole page and stretches what it holds, each is a dialog floating over the
// page, the circuit window without a frame at the page's top left corner.
void setUpTopLevel(QWidget* window, bool main, const QPoint& place);
