// SPDX-License-Identifier: MIT
// Draws the schematic pictures that the window shows, so they can be regenerated at any time.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QTextStream>

#include <cmath>

namespace {

constexpr qreal outlineWidth = 3.0;

QImage blankPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void setUpPainter(QPainter& painter) { painter.setRenderHint(QPainter::Antialiasing, true); }

// Leads are filled rectangles on whole pixels so that they meet the window's wires without a seam.
void drawLead(QPainter& painter, int x, int y, int width, int height)
{
    painter.fillRect(QRect(x, y, width, height), Qt::black);
}

// An IEC resistor body; the outer edge of the outline is the given rectangle.
void drawResistorBody(QPainter& painter, const QRect& outer)
{
    const qreal half = outlineWidth / 2.0;
    painter.setPen(QPen(Qt::black, outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(outer).adjusted(half, half, -half, -half));
}

void drawArrowHead(QPainter& painter, const QPointF& tip, const QPointF& back, qreal halfWidth)
{
    const QLineF axis(back, tip);
    const QPointF unitNormal = QPointF(-axis.dy(), axis.dx()) / axis.length();
    const QPolygonF head { tip, back + unitNormal * halfWidth, back - unitNormal * halfWidth };
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(head);
}

enum class Polarity { Npn, Pnp };

QImage drawDriverStage(Polarity polarity)
{
    QImage image = blankPicture(217, 162);
    QPainter painter(&image);
    setUpPainter(painter);

    // Supply side: top lead, collector line and the wire to the 1 kOhm resistor.
    drawLead(painter, 190, 0, 4, 103);
    drawLead(painter, 94, 15, 100, 4);
    drawLead(painter, 94, 15, 4, 108);

    // The potentiometer line from the left edge through both junctions to the base bar.
    drawLead(painter, 0, 119, 172, 4);

    // Wiper loop, kept low enough to leave room for the label above.
    drawLead(painter, 13, 101, 43, 4);
    drawLead(painter, 13, 101, 4, 22);
    drawLead(painter, 52, 101, 4, 5);

    // Emitter lead down to the bottom edge.
    drawLead(painter, 190, 140, 4, 22);

    drawResistorBody(painter, QRect(125, 10, 51, 14));
    drawResistorBody(painter, QRect(28, 114, 52, 14));
    drawArrowHead(painter, QPointF(54, 114), QPointF(54, 104), 5);

    // Transistor envelope.
    painter.setPen(QPen(Qt::black, 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(182, 121), 28, 28);

    painter.fillRect(QRect(170, 104, 5, 36), Qt::black);

    const QLineF collector(QPointF(174, 112), QPointF(192, 102));
    const QLineF emitter(QPointF(174, 130), QPointF(192, 141));
    painter.setPen(QPen(Qt::black, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(collector);
    painter.drawLine(emitter);

    // The same stretch of the emitter carries the arrow for both types, only its direction flips.
    const QPointF arrowStart = emitter.pointAt(0.3);
    const QPointF arrowEnd = emitter.pointAt(0.3 + 10.0 / emitter.length());
    if (polarity == Polarity::Npn)
        drawArrowHead(painter, arrowEnd, arrowStart, 6.5);
    else
        drawArrowHead(painter, arrowStart, arrowEnd, 6.5);

    return image;
}

QImage drawResistor220()
{
    QImage image = blankPicture(35, 77);
    QPainter painter(&image);
    setUpPainter(painter);

    drawLead(painter, 15, 0, 4, 77);
    drawResistorBody(painter, QRect(9, 19, 16, 40));
    return image;
}

QImage drawRgbLed()
{
    QImage image = blankPicture(101, 123);
    QPainter painter(&image);
    setUpPainter(painter);

    const QPointF centre(52, 62);

    // Legs run to the centre; the white body drawn over them hides the inner part.
    drawLead(painter, 28, 0, 4, 62);
    drawLead(painter, 47, 0, 4, 62);
    drawLead(painter, 66, 0, 4, 62);
    drawLead(painter, 47, 62, 4, 61);

    painter.setPen(QPen(Qt::black, outlineWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 34, 34);

    // A thin inner rim hints at the lens around the light the window paints.
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 29, 29);
    return image;
}

bool save(const QImage& image, const QString& path, int quality = -1)
{
    if (image.save(path, nullptr, quality)) {
        QTextStream(stdout) << "wrote " << path << '\n';
        return true;
    }
    QTextStream(stderr) << "could not write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: drawpictures <assets-dir> <data-dir>\n";
        return 2;
    }
    const QDir assets(args.at(1));
    const QDir data(args.at(2));
    if (!QDir().mkpath(assets.path()) || !QDir().mkpath(data.path())) {
        QTextStream(stderr) << "could not create the output folders\n";
        return 1;
    }

    const QImage cathode = drawDriverStage(Polarity::Npn);
    const QImage anode = drawDriverStage(Polarity::Pnp);

    bool ok = true;
    ok &= save(cathode, assets.filePath(QStringLiteral("driver_cathode.png")));
    ok &= save(drawResistor220(), assets.filePath(QStringLiteral("resistor_220.png")));
    ok &= save(drawRgbLed(), assets.filePath(QStringLiteral("rgb_led.png")));
    ok &= save(cathode, data.filePath(QStringLiteral("power_supply.jpg")), 95);
    ok &= save(anode, data.filePath(QStringLiteral("power_supply2.jpg")), 95);
    return ok ? 0 : 1;
}
