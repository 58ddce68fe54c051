// SPDX-License-Identifier: MIT
#include "shapewidget.h"

#include "circuit/pixmapcachekey.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

ShapeWidget::ShapeWidget(Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    // Shapes are drawing only; clicks go to whatever lies under or over them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Not marked opaque, even where a rectangle covers its area: every opaque sibling makes
    // the repaint clip of the ones under it more complex, which costs more than it saves.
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
    if (m_kind == Kind::Rectangle) {
        paintRectangle(painter);
        return;
    }
    if (m_penColor == m_brushColor && m_brushStyle == Qt::SolidPattern) {
        // The board has many equal dots: each size and colour is drawn once, at full resolution.
        painter.drawPixmap(0, 0, circlePixmap(Circle::Disc, m_brushColor, deviceRatio(painter)));
        return;
    }
    // Curves are the one place where antialiasing earns its cost. The one-pixel outline lies
    // inside the widget's own area, as the layout's sizes include it. It is drawn once per size
    // and colour, since the LED repaints while a pot moves and a stroked pen is the dear part.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(m_brushColor, m_brushStyle));
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawPixmap(0, 0, circlePixmap(Circle::Ring, m_penColor, deviceRatio(painter)));
}

qreal ShapeWidget::deviceRatio(QPainter& painter)
{
    // A picture of the window for the clipboard has more pixels than the screen.
    return painter.paintEngine()->paintDevice()->devicePixelRatio();
}

QPixmap ShapeWidget::circlePixmap(Circle circle, const QColor& color, qreal ratio) const
{
    const QSize target = (QSizeF(size()) * ratio).toSize();
    const QString key = pixmapCacheKey(circle == Circle::Disc ? QLatin1String("ShapeWidget:dot")
                                                              : QLatin1String("ShapeWidget:ring"),
        { color.rgba(), target.width(), target.height(), keyNumber(ratio) });
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (circle == Circle::Disc) {
        // Edge to edge of the device pixels: with the outline in the fill's colour, the filled
        // circle alone covers the same area.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(target)));
    } else {
        // A one-pixel outline inside the widget's own area, in its logical pixels.
        painter.scale(ratio, ratio);
        painter.setPen(QPen(color, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.end();
    pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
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
