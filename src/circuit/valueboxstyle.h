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

    // The frame's line, in logical pixels, and the background a reading keeps at its left,
    // besides the line edit's own margins.
    static constexpr int FrameWidth = 1;
    static constexpr int ReadingMargin = 1;

    // The text's room: inside the frame's one line, wherever the desktop's style draws more.
    QRect subElementRect(
        SubElement element, const QStyleOption* option, const QWidget* widget) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
