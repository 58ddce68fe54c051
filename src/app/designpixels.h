// SPDX-License-Identifier: MIT
// The layout is designed at 120 pixels per inch; everything the program places or sizes goes
// through these functions so that the whole window scales as one. The zoom is the one thing
// that fitting the screen and the user's zoom change; nothing else keeps a size of its own.
#pragma once

#include <QFont>
#include <QRect>

// Logical pixels per design pixel: the screen's density times the zoom.
qreal designScale();
// The screen's density alone, before any zoom.
qreal densityScale();
qreal designZoom();
// Takes effect for every size computed after it; the windows re-lay themselves.
void setDesignZoom(qreal zoom);
int dp(int designPixels);
// Scales the edges, not the size, so that rectangles that touch at design size still touch.
QRect dpRect(int left, int top, int width, int height);
// A desktop font grown or shrunk by the zoom, as a higher desktop scale would.
QFont zoomedFont(QFont font);
