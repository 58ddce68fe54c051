// SPDX-License-Identifier: MIT
#include "shapewidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    // Shapes are drawing only; clicks go to whatever lies under or over them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
    painter.setRenderHint(QPainter::Antialiasing);
    // A one-pixel outline drawn inside the widget's own area, as the layout's sizes include it.
    QPen pen(m_penColor, 1.0);
    pen.setCosmetic(true);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    if (m_kind == Kind::Rectangle && m_brushStyle == Qt::SolidPattern
        && m_penColor == m_brushColor) {
        // Wires: a plain fill keeps their edges crisp at every scale.
        painter.fillRect(rect(), m_brushColor);
        return;
    }
    painter.setBrush(QBrush(m_brushColor, m_brushStyle));
    painter.setPen(pen);
    if (m_kind == Kind::Rectangle)
        painter.drawRect(area);
    else
        painter.drawEllipse(area);
}
