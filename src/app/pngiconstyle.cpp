// SPDX-License-Identifier: MIT
#include "pngiconstyle.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>

QPixmap readPngFile(const QString& fileName)
{
    // For a missing file the reader would go on to try every format's suffix.
    if (!QFile::exists(fileName))
        return QPixmap();
    QImageReader reader(fileName, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon PngIconStyle::standardIcon(
    StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    const bool rightToLeft
        = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const QString name = rightToLeft
        ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-%1.png")
        : QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png");
    // The same files, in every size the style ships.
    QIcon icon;
    for (const int size : { 8, 16, 32, 64, 128 }) {
        const QPixmap pixmap = readPngFile(name.arg(size));
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    // A Qt that keeps these files elsewhere gets its own style's icon.
    return icon.isNull() ? QProxyStyle::standardIcon(which, option, widget) : icon;
}

void PngIconStyle::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QApplication::setStyle(new PngIconStyle);
}
