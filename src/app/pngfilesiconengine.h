// SPDX-License-Identifier: MIT
// Icons read from PNG files as PNG, without format detection, which loads every image plugin
// installed (GIF, ICO and others) to ask whether it knows the file and keeps them all mapped;
// this program reads nothing but its JPEG pictures and PNG icons.
#pragma once

#include <QHash>
#include <QIconEngine>
#include <QList>
#include <QStringList>

#include <memory>

class QPixmap;
class QString;

// A PNG file read as PNG: without format detection, which loads and asks every image plugin.
// A null pixmap where the file is missing or not a PNG.
QPixmap readPngFile(const QString& fileName);

// An icon of PNG files, one drawing per size, chosen and scaled as Qt chooses among the pixmaps
// of an icon. A drawing is decoded when a size is asked for and not kept: the sizes are read
// from the files' headers the first time they matter, and an icon that never shows costs nothing
// but its file names. A window that gets its icon asks for every size twice in a row, and at a
// scale of 2 two sizes come from one file, so a file decoded is kept until the event loop turns:
// one decoding each, then nothing held.
class PngFilesIconEngine : public QIconEngine {
public:
    // Files that do not exist or hold no PNG are left out.
    explicit PngFilesIconEngine(const QStringList& files);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    bool isNull() override;

private:
    struct Drawing {
        QString file;
        QSize size;
    };
    const QList<Drawing>& drawings();
    // The smallest drawing that covers as many pixels as asked for, else the largest.
    const Drawing* bestFor(const QSize& size);

    QPixmap decoded(const QString& file);

    QStringList m_files;
    QList<Drawing> m_drawings;
    bool m_measured = false;
    // Shared with the copies Qt makes of the icon: they ask for the same files.
    std::shared_ptr<QHash<QString, QPixmap>> m_decoded;
};
