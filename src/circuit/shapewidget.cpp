// SPDX-License-Identifier: MIT
#include "shapewidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    // Shapes are drawing only; clicks go to whatever lies under or over them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    updateOpaque();
}

void ShapeWidget::updateOpaque()
{
    // A solid rectangle covers its whole area, so nothing under it needs painting first.
    setAttribute(
        Qt::WA_OpaquePaintEvent, m_kind == Kind::Rectangle && m_brushStyle == Qt::SolidPattern);
}

void ShapeWidget::setBrushColor(const QColor& color)
{
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    update();
}

void ShapeWidget::setBrushStyle(Qt::BrushStyle style)
{
    if (style == m_brushStyle)
        return;
    m_brushStyle = style;
    updateOpaque();
    update();
}

void ShapeWidget::setPenColor(const QColor& color)
{
    if (color == m_penColor)
        return;
    m_penColor = color;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_kind == Kind::Rectangle) {
        paintRectangle(painter);
        return;
    }
    // Curves are the one place where antialiasing earns its cost. The one-pixel outline lies
    // inside the widget's own area, as the layout's sizes include it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_penColor, 1.0));
    painter.setBrush(QBrush(m_brushColor, m_brushStyle));
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void ShapeWidget::paintRectangle(QPainter& painter)
{
    // Only fills, never a stroked pen: without antialiasing a fill's edges round to whole device
    // pixels, so an edge stays one solid colour at any scale. Each fill reaches one pixel past
    // the far edges, where the widget's clip cuts it: at a fractional scale the clip may round
    // a pixel wider than the rectangle, and that pixel must not show what lies underneath.
    const int w = width();
    const int h = height();
    const QBrush brush(m_brushColor, m_brushStyle);
    if (m_penColor == m_brushColor && m_brushStyle == Qt::SolidPattern) {
        painter.fillRect(QRect(0, 0, w + 1, h + 1), brush);
        return;
    }
    painter.fillRect(QRect(1, 1, w - 2, h - 2), brush);
    painter.fillRect(QRect(0, 0, w + 1, 1), m_penColor);
    painter.fillRect(QRect(0, h - 1, w + 1, 2), m_penColor);
    painter.fillRect(QRect(0, 1, 1, h - 1), m_penColor);
    painter.fillRect(QRect(w - 1, 1, 2, h - 1), m_penColor);
}
