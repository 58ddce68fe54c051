// SPDX-License-Identifier: MIT
// The value boxes' frame as plain fills: one solid line of whole device pixels at any scale, and
// cheap enough to repaint at every step of a dragged slider.
#pragma once

#include <QProxyStyle>

class ValueBoxStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Wraps a fresh copy of the application's style; everything but the box's frame and
    // background is left to it.
    explicit ValueBoxStyle(QObject* parent = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
