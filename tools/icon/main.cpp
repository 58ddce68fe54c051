// SPDX-License-Identifier: MIT
// Paints the program icon, an RGB LED, as PNG files of the given sizes, and a Windows icon file,
// zarnov.ico, holding those up to 256 pixels. The shapes are those of
// packaging/org.zarnov.Zarnov.svg: Qt renders SVG only through QtSvg, which we do not depend on.
// A size written maskable-SIZE is the icon an installed web app shows in a shape of the system's
// own (a circle, a rounded square): the LED smaller, within the middle circle that every such
// shape keeps, on a square filled to its edges.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>

namespace {

// The square behind the maskable icon: the page's own background, which the installed app's
// window shows while it starts.
const QColor MaskableBackground(0xff, 0xff, 0xff);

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

void appendLittleEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// An icon file whose images are PNG data, as Windows reads them since Vista: a header, one
// directory entry per size, then the PNG files one after the other.
QByteArray icoFile(const QList<QPair<int, QByteArray>>& pngs)
{
    QByteArray out;
    appendLittleEndian(out, 0, 2);
    appendLittleEndian(out, 1, 2); // an icon, not a cursor
    appendLittleEndian(out, quint32(pngs.size()), 2);
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (const auto& [size, png] : pngs) {
        appendLittleEndian(out, size >= 256 ? 0 : quint32(size), 1); // 0 stands for 256
        appendLittleEndian(out, size >= 256 ? 0 : quint32(size), 1);
        appendLittleEndian(out, 0, 1); // no palette
        appendLittleEndian(out, 0, 1);
        appendLittleEndian(out, 1, 2); // planes
        appendLittleEndian(out, 32, 2); // bits a pixel
        appendLittleEndian(out, quint32(png.size()), 4);
        appendLittleEndian(out, offset, 4);
        offset += quint32(png.size());
    }
    for (const auto& entry : pngs)
        out.append(entry.second);
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: zarnovicon OUTPUT_DIR SIZE...\n", stderr);
        return 2;
    }
    const QString outputDir = QString::fromLocal8Bit(argv[1]);
    QList<QPair<int, QByteArray>> icoImages;
    const QString maskablePrefix = QStringLiteral("maskable-");
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const bool maskable = name.startsWith(maskablePrefix);
        bool ok = false;
        const int size = name.mid(maskable ? maskablePrefix.size() : 0).toInt(&ok);
        if (!ok || size < 1 || size > 4096) {
            std::fprintf(stderr, "zarnovicon: bad size \"%s\"\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(maskable ? MaskableBackground : QColor(Qt::transparent));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 64.0, size / 64.0);
        if (maskable) {
            // The LED reaches 35.2 units from the middle of its box (12..52 by 4..62); the
            // circle kept is 0.4 of the size, here 25.6 units, with a little room to spare.
            const qreal shrink = 24.0 / 35.2;
            painter.translate(32, 32);
            painter.scale(shrink, shrink);
            painter.translate(-32, -33);
        }
        paintLed(painter);
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const QString fileName = QStringLiteral("%1/%2.png").arg(outputDir, name);
        QFile file(fileName);
        if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
            std::fprintf(stderr, "zarnovicon: cannot write %s\n", qPrintable(fileName));
            return 1;
        }
        if (size <= 256 && !maskable)
            icoImages.append({ size, png });
    }
    const QString icoName = outputDir + QStringLiteral("/zarnov.ico");
    QFile ico(icoName);
    const QByteArray icoData = icoFile(icoImages);
    if (!ico.open(QIODevice::WriteOnly) || ico.write(icoData) != icoData.size()) {
        std::fprintf(stderr, "zarnovicon: cannot write %s\n", qPrintable(icoName));
        return 1;
    }
    return 0;
}
