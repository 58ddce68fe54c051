// SPDX-License-Identifier: MIT
// The layout is designed at 120 pixels per inch; everything the program places or sizes goes
// through these functions so that the whole window scales as one.
#pragma once

#include <QRect>

qreal designScale();
int dp(int designPixels);
// Scales the edges, not the size, so that rectangles that touch at design size still touch.
QRect dpRect(int left, int top, int width, int height);
