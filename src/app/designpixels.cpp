// SPDX-License-Identifier: MIT
#include "designpixels.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {
constexpr qreal DesignDpi = 120.0;
}

qreal designScale()
{
    // Qt reports a logical density that already excludes its device pixel ratio, so this is the
    // same factor on every screen and the device pixel ratio adds the sharpness.
    static const qreal scale = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        return (dpi > 0 ? dpi : 96.0) / DesignDpi;
    }();
    return scale;
}

int dp(int designPixels) { return static_cast<int>(std::lround(designPixels * designScale())); }

QRect dpRect(int left, int top, int width, int height)
{
    const int l = dp(left);
    const int t = dp(top);
    return QRect(l, t, dp(left + width) - l, dp(top + height) - t);
}
