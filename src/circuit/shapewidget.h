// SPDX-License-Identifier: MIT
// A filled rectangle or circle with an outline: the wires, dots, board, switch lever and LED.
#pragma once

#include <QColor>
#include <QWidget>

class QPainter;
class QPixmap;

class ShapeWidget : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Rectangle, Circle };

    explicit ShapeWidget(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QColor brushColor() const { return m_brushColor; }
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }
    QColor penColor() const { return m_penColor; }

    void setBrushColor(const QColor& color);
    void setBrushStyle(Qt::BrushStyle style);
    void setPenColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Circle { Disc, Ring };
    // A filled disc or a one-pixel ring of this widget's size, drawn once per size and colour.
    QPixmap circlePixmap(Circle circle, const QColor& color, qreal ratio) const;
    // Device pixels per logical pixel of what the painter paints on.
    static qreal deviceRatio(QPainter& painter);
    void paintRectangle(QPainter& painter);

    Kind m_kind;
    QColor m_brushColor = Qt::white;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
    QColor m_penColor = Qt::black;
};
