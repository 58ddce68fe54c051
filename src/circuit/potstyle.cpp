// SPDX-License-Identifier: MIT
#include "potstyle.h"

#include "app/designpixels.h"

#include <cmath>

PotStyle::PotStyle(QObject* parent) { setParent(parent); }

int PotStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
    case PM_SliderTickmarkOffset:
        return static_cast<int>(std::lround(size * designZoom()));
    default:
        return size;
    }
}
