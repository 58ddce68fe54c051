// SPDX-License-Identifier: MIT
#include "potstyle.h"

#include "app/designscale.h"

#include <cmath>

PotStyle::PotStyle(const DesignScale& scale, QObject* parent)
    : m_scale(scale)
{
    // QProxyStyle's constructors take no parent, so the owner that deletes this style is set here.
    setParent(parent);
}

int PotStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
    case PM_SliderTickmarkOffset:
        // Halves round away from zero: 15 pixels at a zoom of 1.5 make 22.5, returned as 23.
        return static_cast<int>(std::lround(size * m_scale.zoom()));
    default:
        return size;
    }
}
