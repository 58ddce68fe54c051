// SPDX-License-Identifier: MIT
#include "desktopidentity.h"

#include "app/pngiconstyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// The build paints the icon at each size it installs and compiles those files in here, named
// by their size. They are decoded when asked for, not kept: held decoded they would take a third
// of a megabyte for the whole run. A window that gets its icon asks for every size twice in a
// row, and at a scale of 2 two sizes come from one file, so a file decoded is kept until the
// event loop turns: one decoding each, then nothing held.
class BuiltInIconEngine : public QIconEngine {
public:
    BuiltInIconEngine()
        : m_decoded(std::make_shared<QHash<QString, QPixmap>>())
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
        const QPixmap drawn = decoded(file.value());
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
    QPixmap decoded(const QString& fileName)
    {
        const auto held = m_decoded->constFind(fileName);
        if (held != m_decoded->cend())
            return held.value();
        const QPixmap pixmap = readPngFile(fileName);
        if (!QCoreApplication::instance())
            return pixmap;
        if (m_decoded->isEmpty()) {
            const std::weak_ptr<QHash<QString, QPixmap>> decoded = m_decoded;
            QTimer::singleShot(0, QCoreApplication::instance(), [decoded] {
                if (const auto cache = decoded.lock())
                    cache->clear();
            });
        }
        m_decoded->insert(fileName, pixmap);
        return pixmap;
    }

    // The smallest drawing at least as large as asked for, else the largest there is.
    QMap<int, QString>::const_iterator fileFor(const QSize& size) const
    {
        const auto file = m_files.lowerBound(std::max(size.width(), size.height()));
        return file != m_files.cend() || m_files.isEmpty() ? file : std::prev(m_files.cend());
    }

    QMap<int, QString> m_files; // by the side of the square, in pixels
    // Shared with the copies Qt makes of the icon: they ask for the same files.
    std::shared_ptr<QHash<QString, QPixmap>> m_decoded;
};

QIcon builtInIcon() { return QIcon(new BuiltInIconEngine); }

// Another icon with its sizes above a limit left out; the sizes kept are drawn as that icon
// draws them.
class SmallSizesIconEngine : public QIconEngine {
public:
    SmallSizesIconEngine(const QIcon& icon, int largest)
        : m_icon(icon)
        , m_largest(largest)
    {
    }

    // Asked in device pixels already: the ratio is not applied twice.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_icon.paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        for (const QSize& size : m_icon.availableSizes(mode, state)) {
            if (size.width() <= m_largest && size.height() <= m_largest)
                sizes.append(size);
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new SmallSizesIconEngine(*this); }
    bool isNull() override { return m_icon.isNull(); }

private:
    QIcon m_icon;
    int m_largest;
};

} // namespace

QString applicationId() { return QStringLiteral("org.zarnov.Zarnov"); }

QIcon applicationIcon() { return QIcon::fromTheme(applicationId(), builtInIcon()); }

void setDesktopIdentity() { QGuiApplication::setDesktopFileName(applicationId()); }

void setFullWindowIcon(QWidget* window)
{
    const QIcon icon = applicationIcon();
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(QIcon(new SmallSizesIconEngine(icon, 32)));
    if (window)
        window->setWindowIcon(icon);
}
