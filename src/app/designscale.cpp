// SPDX-License-Identifier: MIT
#include "designscale.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal DesignDpi = 120.0;
} // namespace

DesignScale::DesignScale(QObject* parent)
    : DesignScale(screenDensity(), parent)
{
}

DesignScale::DesignScale(qreal density, QObject* parent)
    : QObject(parent)
    , m_density(density)
{
    setObjectName(QStringLiteral("designScale"));
}

qreal DesignScale::screenDensity()
{
    // Qt reports a logical density that already excludes its device pixel ratio, so this is the
    // same factor on every screen and the device pixel ratio adds the sharpness.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return (dpi > 0 ? dpi : 96.0) / DesignDpi;
}

void DesignScale::setZoom(qreal zoom)
{
    if (zoom <= 0 || zoom == m_zoom)
        return;
    m_zoom = zoom;
    emit changed();
}

int DesignScale::dp(int designPixels) const
{
    return static_cast<int>(std::lround(designPixels * factor()));
}

QRect DesignScale::rect(int left, int top, int width, int height) const
{
    const int l = dp(left);
    const int t = dp(top);
    return QRect(l, t, dp(left + width) - l, dp(top + height) - t);
}

QFont DesignScale::fontAtZoom(QFont font, qreal zoom)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    else
        font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}
