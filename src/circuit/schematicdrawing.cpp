// SPDX-License-Identifier: MIT
#include "schematicdrawing.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

constexpr qreal OutlineWidth = 3.0;

// Maps design pixels to device pixels. Straight parts are filled on whole device pixels, so
// they stay black at any scale and meet the window's wires without a seam; only the slanted and
// round parts are drawn antialiased.
class Canvas {
public:
    Canvas(QPainter& painter, Schematic picture, const QSize& size)
        : m_painter(painter)
    {
        const QSize design = schematicDesignSize(picture);
        m_sx = qreal(size.width()) / design.width();
        m_sy = qreal(size.height()) / design.height();
    }

    void fill(int x, int y, int width, int height, const QColor& color)
    {
        const int left = int(std::lround(x * m_sx));
        const int top = int(std::lround(y * m_sy));
        const int right = int(std::lround((x + width) * m_sx));
        const int bottom = int(std::lround((y + height) * m_sy));
        m_painter.fillRect(QRect(left, top, right - left, bottom - top), color);
    }

    void lead(int x, int y, int width, int height) { fill(x, y, width, height, Qt::black); }

    // An IEC resistor body: a white box in a black frame, the given rectangle its outer edge.
    void resistorBody(int x, int y, int width, int height)
    {
        const int w = int(OutlineWidth);
        fill(x, y, width, height, Qt::black);
        fill(x + w, y + w, width - 2 * w, height - 2 * w, Qt::white);
    }

    // The painter in design pixels, antialiased, for the curves and slanted lines.
    QPainter& curves()
    {
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.scale(m_sx, m_sy);
        return m_painter;
    }
    void endCurves() { m_painter.restore(); }

private:
    QPainter& m_painter;
    qreal m_sx = 1;
    qreal m_sy = 1;
};

void arrowHead(QPainter& painter, const QPointF& tip, const QPointF& back, qreal halfWidth)
{
    const QLineF axis(back, tip);
    const QPointF unitNormal = QPointF(-axis.dy(), axis.dx()) / axis.length();
    const QPolygonF head { tip, back + unitNormal * halfWidth, back - unitNormal * halfWidth };
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(head);
}

void drawDriverStage(Canvas& canvas, bool npn)
{
    // Supply side: top lead, collector line and the wire to the 1 kOhm resistor.
    canvas.lead(190, 0, 4, 103);
    canvas.lead(94, 15, 100, 4);
    canvas.lead(94, 15, 4, 108);

    // The potentiometer line from the left edge through both junctions to the base bar.
    canvas.lead(0, 119, 172, 4);

    // Wiper loop, kept low enough to leave room for the label above.
    canvas.lead(13, 101, 43, 4);
    canvas.lead(13, 101, 4, 22);
    canvas.lead(52, 101, 4, 5);

    // Emitter lead down to the bottom edge.
    canvas.lead(190, 140, 4, 22);

    canvas.resistorBody(125, 10, 51, 14);
    canvas.resistorBody(28, 114, 52, 14);
    canvas.lead(170, 104, 5, 36); // the transistor's base bar

    QPainter& painter = canvas.curves();
    arrowHead(painter, QPointF(54, 114), QPointF(54, 104), 5);

    // Transistor envelope.
    painter.setPen(QPen(Qt::black, 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(182, 121), 28, 28);

    const QLineF collector(QPointF(174, 112), QPointF(192, 102));
    const QLineF emitter(QPointF(174, 130), QPointF(192, 141));
    painter.setPen(QPen(Qt::black, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(collector);
    painter.drawLine(emitter);

    // The same stretch of the emitter carries the arrow for both types, only its direction flips.
    const QPointF arrowStart = emitter.pointAt(0.3);
    const QPointF arrowEnd = emitter.pointAt(0.3 + 10.0 / emitter.length());
    if (npn)
        arrowHead(painter, arrowEnd, arrowStart, 6.5);
    else
        arrowHead(painter, arrowStart, arrowEnd, 6.5);
    canvas.endCurves();
}

void drawResistor220(Canvas& canvas)
{
    canvas.lead(15, 0, 4, 77);
    canvas.resistorBody(9, 19, 16, 40);
}

void drawRgbLed(Canvas& canvas)
{
    // Legs run to the centre; the white body drawn over them hides the inner part.
    canvas.lead(28, 0, 4, 62);
    canvas.lead(47, 0, 4, 62);
    canvas.lead(66, 0, 4, 62);
    canvas.lead(47, 62, 4, 61);

    QPainter& painter = canvas.curves();
    const QPointF centre(52, 62);
    painter.setPen(QPen(Qt::black, OutlineWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 34, 34);

    // A thin inner rim hints at the lens around the light the window paints.
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 29, 29);
    canvas.endCurves();
}

} // namespace

QSize schematicDesignSize(Schematic picture)
{
    switch (picture) {
    case Schematic::DriverStageNpn:
    case Schematic::DriverStagePnp:
        return { 217, 162 };
    case Schematic::Resistor220:
        return { 35, 77 };
    case Schematic::RgbLedTopView:
        return { 101, 123 };
    case Schematic::None:
        break;
    }
    return {};
}

void drawSchematic(QPainter& painter, Schematic picture, const QSize& size)
{
    if (picture == Schematic::None || size.isEmpty())
        return;
    Canvas canvas(painter, picture, size);
    switch (picture) {
    case Schematic::DriverStageNpn:
        drawDriverStage(canvas, true);
        break;
    case Schematic::DriverStagePnp:
        drawDriverStage(canvas, false);
        break;
    case Schematic::Resistor220:
        drawResistor220(canvas);
        break;
    case Schematic::RgbLedTopView:
        drawRgbLed(canvas);
        break;
    case Schematic::None:
        break;
    }
}

QImage schematicImage(Schematic picture, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawSchematic(painter, picture, size);
    return image;
}
