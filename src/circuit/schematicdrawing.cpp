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
    explicit Canvas(QPainter& painter, const SchematicPlacement& placement)
        : m_painter(painter)
        , m_origin(placement.designOrigin)
        , m_scale(placement.designScale)
        , m_ratio(placement.devicePixelRatio)
    {
    }

    // A design coordinate along one axis as the window places it: rounded to a logical pixel
    // from the window's corner, then taken to device pixels, relative to the picture's corner.
    int deviceX(int x) const { return toDevice(m_origin.x(), x); }
    int deviceY(int y) const { return toDevice(m_origin.y(), y); }

    void fill(int x, int y, int width, int height, const QColor& color)
    {
        const int left = deviceX(x);
        const int top = deviceY(y);
        m_painter.fillRect(
            QRect(left, top, deviceX(x + width) - left, deviceY(y + height) - top), color);
    }

    void lead(int x, int y, int width, int height) { fill(x, y, width, height, Qt::black); }

    // An IEC resistor body: a white box in a black frame, the given rectangle its outer edge.
    void resistorBody(int x, int y, int width, int height)
    {
        const int w = int(OutlineWidth);
        fill(x, y, width, height, Qt::black);
        fill(x + w, y + w, width - 2 * w, height - 2 * w, Qt::white);
    }

    // The painter in design pixels, antialiased, for the curves and slanted lines; placed like
    // the leads, without their rounding.
    QPainter& curves()
    {
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.scale(m_ratio, m_ratio);
        m_painter.translate(fraction(m_origin.x()), fraction(m_origin.y()));
        m_painter.scale(m_scale, m_scale);
        return m_painter;
    }
    void endCurves() { m_painter.restore(); }

private:
    int logical(int design) const { return int(std::lround(design * m_scale)); }
    int toDevice(int origin, int offset) const
    {
        return int(std::lround((logical(origin + offset) - logical(origin)) * m_ratio));
    }
    // How far the exact place of the corner lies from the logical pixel it was rounded to.
    qreal fraction(int origin) const { return origin * m_scale - logical(origin); }

    QPainter& m_painter;
    QPoint m_origin;
    qreal m_scale;
    qreal m_ratio;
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

void drawSchematic(QPainter& painter, Schematic picture, const SchematicPlacement& placement)
{
    Canvas canvas(painter, placement);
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

QImage schematicImage(Schematic picture, const QSize& size, const SchematicPlacement& placement)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawSchematic(painter, picture, placement);
    return image;
}
