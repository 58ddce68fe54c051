// SPDX-License-Identifier: MIT
// The application's own style, the desktop's with two changes. The menu bar's overflow arrow is
// an icon of the style's own PNG files read as PNG, decoded only when it shows, which is when the
// menus do not fit. And in a right-to-left language the menus' keyboard shortcuts read as keys
// are written, left to right ("Ctrl++", not "++Ctrl").
#pragma once

#include <QProxyStyle>

class ApplicationStyle : public QProxyStyle {
    Q_OBJECT

public:
    ApplicationStyle() = default;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

    // The files of the menu bar's overflow arrow, in every size a Qt version may ship.
    static QStringList overflowArrowFiles(Qt::LayoutDirection direction);

    // Makes it the application's style, once per process; before the first window, which builds
    // its menu bar with the style of the moment.
    static void install();
};
