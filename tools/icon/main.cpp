// SPDX-License-Identifier: MIT
// Paints the program icon, an RGB LED, as PNG files of the given sizes. The shapes are those of
// packaging/org.zarnov.Zarnov.svg: Qt renders SVG only through QtSvg, which we do not depend on.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>

namespace {

void paintLed(QPainter& p)
{
    // Legs first: the rim covers their upper ends.
    p.setPen(QPen(QColor(0x37, 0x40, 0x4a), 1.0));
    p.setBrush(QColor(0x8d, 0x95, 0x9e));
    p.drawRoundedRect(QRectF(17.5, 43, 5, 16), 1, 1);
    p.drawRoundedRect(QRectF(25.5, 43, 5, 19), 1, 1);
    p.drawRoundedRect(QRectF(33.5, 43, 5, 16), 1, 1);
    p.drawRoundedRect(QRectF(41.5, 43, 5, 16), 1, 1);

    QLinearGradient tint(14, 0, 50, 0);
    tint.setColorAt(0.0, QColor(0xe5, 0x39, 0x35));
    tint.setColorAt(0.5, QColor(0x43, 0xa0, 0x47));
    tint.setColorAt(1.0, QColor(0x1e, 0x88, 0xe5));
    p.setPen(QPen(QColor(0x26, 0x32, 0x38), 2.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(tint);
    QPainterPath dome;
    dome.moveTo(16, 40);
    dome.lineTo(16, 20);
    dome.arcTo(QRectF(16, 4, 32, 32), 180, -180);
    dome.lineTo(48, 40);
    dome.closeSubpath();
    p.drawPath(dome);
    p.drawRoundedRect(QRectF(12, 38, 40, 7), 2, 2);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 153));
    p.drawRoundedRect(QRectF(21, 13, 5, 21), 2.5, 2.5);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: zarnovicon OUTPUT_DIR SIZE...\n", stderr);
        return 2;
    }
    const QString outputDir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 4096) {
            std::fprintf(stderr, "zarnovicon: bad size \"%s\"\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 64.0, size / 64.0);
        paintLed(painter);
        painter.end();
        const QString fileName = QStringLiteral("%1/%2.png").arg(outputDir).arg(size);
        if (!image.save(fileName, "PNG")) {
            std::fprintf(stderr, "zarnovicon: cannot write %s\n", qPrintable(fileName));
            return 1;
        }
    }
    return 0;
}
