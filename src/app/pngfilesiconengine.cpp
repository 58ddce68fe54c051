// SPDX-License-Identifier: MIT
#include "pngfilesiconengine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

// Serves an icon from a list of PNG files. The files' headers are measured once, on the first
// request that needs sizes; each request then picks one drawing by pixel area, and only that file
// is decoded. Decoded pixmaps go through a hash shared by cloned engines, which a zero-length
// timer empties on the event loop's next turn. Painting goes through the same choice as a pixmap
// request, after converting to device pixels.
QPixmap readPngFile(const QString& fileName)
{
    // For a missing file the reader would go on to try every format's suffix.
    if (!QFile::exists(fileName))
        return QPixmap();
    QImageReader reader(fileName, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

PngFilesIconEngine::PngFilesIconEngine(const QStringList& files)
    : m_files(files)
    , m_decoded(std::make_shared<QHash<QString, QPixmap>>())
{
}

QPixmap PngFilesIconEngine::decoded(const QString& file)
{
    // A failed decoding is held as a null pixmap too, so a broken file is not read again until the
    // hash is emptied.
    const auto held = m_decoded->constFind(file);
    if (held != m_decoded->cend())
        return held.value();
    const QPixmap pixmap = readPngFile(file);
    // Without an application object there is no event loop to empty the hash, so nothing is put in
    // it.
    if (!QCoreApplication::instance())
        return pixmap;
    // An empty hash means no clearing is pending, so this test must come before the insert: one
    // timer serves everything decoded in the same turn. The weak pointer lets the hash go with its
    // last engine even if the timer has not fired.
    if (m_decoded->isEmpty()) {
        const std::weak_ptr<QHash<QString, QPixmap>> weak = m_decoded;
        QTimer::singleShot(0, QCoreApplication::instance(), [weak] {
            if (const auto cache = weak.lock())
                cache->clear();
        });
    }
    m_decoded->insert(file, pixmap);
    return pixmap;
}

const QList<PngFilesIconEngine::Drawing>& PngFilesIconEngine::drawings()
{
    if (!m_measured) {
        // Set before the loop, so that a list without a single usable file is not measured again
        // either.
        m_measured = true;
        for (const QString& file : std::as_const(m_files)) {
            // For a missing file the reader would go on to try every format's suffix.
            if (!QFile::exists(file))
                continue;
            QImageReader reader(file, "png");
            reader.setAutoDetectImageFormat(false);
            const QSize size = reader.size();
            if (size.isValid() && !size.isEmpty())
                m_drawings.append({ file, size });
        }
    }
    return m_drawings;
}

const PngFilesIconEngine::Drawing* PngFilesIconEngine::bestFor(const QSize& size)
{
    // Widened to 64 bits before multiplying, so large sizes cannot overflow int.
    const auto area = [](const QSize& s) { return qint64(s.width()) * s.height(); };
    const qint64 wanted = area(size);
    const Drawing* best = nullptr;
    for (const Drawing& drawing : drawings()) {
        if (!best) {
            best = &drawing;
            continue;
        }
        const qint64 a = area(drawing.size);
        const qint64 b = area(best->size);
        const bool bothCover = a >= wanted && b >= wanted;
        // With 16, 32 and 64 pixel squares and 24x24 asked for (576 pixels), 32 replaces 16 as the
        // larger, then 64 loses because both cover and 32 is smaller. For 100x100 none covers, and
        // 64 wins.
        if (bothCover ? a < b : a > b)
            best = &drawing;
    }
    return best;
}

QPixmap PngFilesIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    const Drawing* drawing = bestFor(size);
    if (!drawing)
        return QPixmap();
    QPixmap drawn = decoded(drawing->file);
    // Only shrinks: a 64x64 drawing asked for at 48x20 becomes 20x20, while a smaller drawing is
    // returned at its own size.
    if (drawn.width() > size.width() || drawn.height() > size.height())
        drawn = drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode == QIcon::Normal || drawn.isNull())
        return drawn;
    // A disabled or selected look is the style's, as for any icon made of pixmaps.
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    return generated.isNull() ? drawn : generated;
}

void PngFilesIconEngine::paint(
    QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    // The rectangle is in logical pixels: 16x16 at a ratio of 2 asks for 32x32.
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
}

// Repeats the choice and shrinking of pixmap() on the measured sizes alone, so no file is decoded.
QSize PngFilesIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const Drawing* drawing = bestFor(size);
    if (!drawing)
        return QSize();
    QSize actual = drawing->size;
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QList<QSize> PngFilesIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const Drawing& drawing : drawings())
        sizes.append(drawing.size);
    return sizes;
}

// The copy takes over the sizes already measured and shares the hash of decoded pixmaps.
QIconEngine* PngFilesIconEngine::clone() const { return new PngFilesIconEngine(*this); }

bool PngFilesIconEngine::isNull() { return m_files.isEmpty(); }
