// SPDX-License-Identifier: MIT
#include "applicationstyle.h"

#include "app/pngfilesiconengine.h"

#include <QApplication>
#include <QFile>
#include <QStyleOption>

QStringList ApplicationStyle::overflowArrowFiles(Qt::LayoutDirection direction)
{
    const QString name = direction == Qt::RightToLeft
        ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-%1.png")
        : QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png");
    // Every size a Qt version may ship; the icon takes those that are there.
    QStringList files;
    for (const int size : { 8, 16, 32, 64, 128 })
        files.append(name.arg(size));
    return files;
}

QIcon ApplicationStyle::standardIcon(
    StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    const bool rightToLeft
        = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const QStringList files = overflowArrowFiles(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // A Qt that keeps these files elsewhere gets its own style's icon.
    if (!QFile::exists(files.first()))
        return QProxyStyle::standardIcon(which, option, widget);
    return QIcon(new PngFilesIconEngine(files));
}

void ApplicationStyle::drawControl(ControlElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    // A menu item's shortcut follows its tab. Laid out right to left, "Ctrl++" would show its
    // pluses first; marks on both sides keep the keys in the order they are pressed.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item && item->direction == Qt::RightToLeft) {
        const qsizetype tab = item->text.indexOf(u'\t');
        if (tab >= 0) {
            QStyleOptionMenuItem keysLeftToRight(*item);
            const QChar mark(0x200E); // LEFT-TO-RIGHT MARK
            keysLeftToRight.text = item->text.left(tab + 1) + mark + item->text.mid(tab + 1) + mark;
            QProxyStyle::drawControl(element, &keysLeftToRight, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ApplicationStyle::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QApplication::setStyle(new ApplicationStyle);
}
