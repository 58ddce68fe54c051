// SPDX-License-Identifier: MIT
#include "desktopidentity.h"

#include "app/pngiconstyle.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <iterator>

namespace {

// The build paints the icon at each size it installs and compiles those files in here, named
// by their size. They are decoded when asked for, not kept: the window system takes every size
// once when a window gets its icon, and held decoded they would take a third of a megabyte for
// the whole run.
class BuiltInIconEngine : public QIconEngine {
public:
    BuiltInIconEngine()
    {
        // Matched by hand: a name filter would bring in the regular-expression library for
        // this alone, half a megabyte resident for as long as the program runs.
        const QDir folder(QStringLiteral(":/appicon"));
        for (const QString& name : folder.entryList(QDir::Files)) {
            bool isSize = false;
            const int side = QStringView(name).chopped(4).toInt(&isSize);
            if (name.endsWith(QLatin1String(".png")) && isSize && side > 0)
                m_files.insert(side, folder.filePath(name));
        }
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const auto file = fileFor(size);
        if (file == m_files.cend())
            return QPixmap();
        const QPixmap drawn = readPngFile(file.value());
        return drawn.width() > size.width() || drawn.height() > size.height()
            ? drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const auto file = fileFor(size);
        if (file == m_files.cend())
            return QSize();
        const int side = std::min({ file.key(), size.width(), size.height() });
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
            sizes.append(QSize(it.key(), it.key()));
        return sizes;
    }

    QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }
    bool isNull() override { return m_files.isEmpty(); }

private:
    // The smallest drawing at least as large as asked for, else the largest there is.
    QMap<int, QString>::const_iterator fileFor(const QSize& size) const
    {
        const auto file = m_files.lowerBound(std::max(size.width(), size.height()));
        return file != m_files.cend() || m_files.isEmpty() ? file : std::prev(m_files.cend());
    }

    QMap<int, QString> m_files; // by the side of the square, in pixels
};

QIcon builtInIcon() { return QIcon(new BuiltInIconEngine); }

} // namespace

QString applicationId() { return QStringLiteral("org.zarnov.Zarnov"); }

QIcon applicationIcon() { return QIcon::fromTheme(applicationId(), builtInIcon()); }

void setDesktopIdentity() { QGuiApplication::setDesktopFileName(applicationId()); }

void setFullWindowIcon() { QApplication::setWindowIcon(applicationIcon()); }
