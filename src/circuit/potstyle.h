// SPDX-License-Identifier: MIT
// The pots' style once the window is zoomed: the desktop's slider with its handle grown or shrunk
// with the zoom, as at a higher desktop scale. At 100 % it is the desktop's own.
#pragma once

#include <QProxyStyle>

class DesignScale;

class PotStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Wraps a fresh copy of the application's style, sized by the scale's zoom as it stands.
    explicit PotStyle(const DesignScale& scale, QObject* parent = nullptr);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;

private:
    const DesignScale& m_scale;
};
