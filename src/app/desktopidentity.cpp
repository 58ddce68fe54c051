// SPDX-License-Identifier: MIT
#include "desktopidentity.h"

#include "app/platform.h"
#include "app/pngfilesiconengine.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QString>
#include <QWidget>

namespace {

// The build paints the icon at each size it installs and compiles those files in here, named
// by their size. They are decoded when asked for, not kept: held decoded they would take a third
// of a megabyte for the whole run.
QIcon builtInIcon()
{
    // Matched by hand: a name filter would bring in the regular-expression library for this
    // alone, half a megabyte resident for as long as the program runs.
    const QDir folder(QStringLiteral(":/appicon"));
    QStringList files;
    for (const QString& name : folder.entryList(QDir::Files)) {
        bool isSize = false;
        const int side = QStringView(name).chopped(4).toInt(&isSize);
        if (name.endsWith(QLatin1String(".png")) && isSize && side > 0)
            files.append(folder.filePath(name));
    }
    return QIcon(new PngFilesIconEngine(files));
}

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

void setDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(applicationId());
    setPlatformApplicationId(applicationId());
}

void setFullWindowIcon(QWidget* window)
{
    const QIcon icon = applicationIcon();
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(QIcon(new SmallSizesIconEngine(icon, 32)));
    if (window)
        window->setWindowIcon(icon);
}
