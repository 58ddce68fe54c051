// SPDX-License-Identifier: MIT
// The pots' style once the window is zoomed: the desktop's slider with its handle grown or shrunk
// with the zoom, as at a higher desktop scale. At 100 % it is the desktop's own.
#pragma once

#include <QProxyStyle>

class PotStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Wraps a fresh copy of the application's style.
    explicit PotStyle(QObject* parent = nullptr);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};
