// SPDX-License-Identifier: MIT
// A picture control: shows an image scaled to its own area, one of the layout's pictures drawn
// at its own size, or nothing at all. When clickable it takes every click in its area, also over
// the controls it lies above, and Space clicks it while it has the focus.
#pragma once

#include "circuit/schematicdrawing.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

class PictureWidget : public QWidget {
    Q_OBJECT

public:
    explicit PictureWidget(QWidget* parent = nullptr);

    // The picture read from a file; null while a drawing or nothing is shown.
    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    // The area in device pixels: the size an image shows at without scaling.
    QSize pixelSize() const;
    // The layout's picture drawn; None while a file's picture or nothing is shown. The
    // picture's place in design pixels lets its leads meet the window's wires.
    Schematic drawing() const { return m_drawing; }
    QPoint designOrigin() const { return m_designOrigin; }
    void setDrawing(Schematic drawing, const QPoint& designOrigin);
    // Logical pixels per design pixel, for a drawing's leads to meet the wires.
    void setDesignScale(qreal scale);

    bool isClickable() const { return m_clickable; }
    // A clickable picture is a button to assistive technology, which can also press it.
    void setClickable(bool clickable);
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString cacheKey(const QSize& devicePixels, qreal ratio) const;
    QPixmap renderAt(const QSize& devicePixels, qreal ratio) const;

    QImage m_image;
    Schematic m_drawing = Schematic::None;
    QPoint m_designOrigin;
    QPixmap m_scaled; // what is shown, at the size it is painted, made once per size
    qreal m_designScale = 1;
    qreal m_scaledAt = 0; // the design scale it was made at
    bool m_clickable = false;
    bool m_pressed = false;
};
