// SPDX-License-Identifier: MIT
#include "designpixels.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal DesignDpi = 120.0;
qreal zoomFactor = 1.0;
} // namespace

qreal densityScale()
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

qreal designScale() { return densityScale() * zoomFactor; }

qreal designZoom() { return zoomFactor; }

void setDesignZoom(qreal zoom)
{
    if (zoom > 0)
        zoomFactor = zoom;
}

int dp(int designPixels) { return static_cast<int>(std::lround(designPixels * designScale())); }

QRect dpRect(int left, int top, int width, int height)
{
    const int l = dp(left);
    const int t = dp(top);
    return QRect(l, t, dp(left + width) - l, dp(top + height) - t);
}

QFont zoomedFont(QFont font)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(
            std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoomFactor))));
    else
        font.setPointSizeF(font.pointSizeF() * zoomFactor);
    return font;
}
