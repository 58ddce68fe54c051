// SPDX-License-Identifier: MIT
// The application's own style with one change that only the cost shows: the menu bar's overflow
// arrow is read as the PNG it is. The style reads it with format detection, which loads every
// image plugin installed (GIF, ICO and others) to ask whether it knows the file, and keeps them
// all mapped; this program reads nothing but its JPEG pictures and PNG icons.
#pragma once

#include <QProxyStyle>

class QPixmap;
class QString;

// A PNG file read as PNG: without format detection, which loads and asks every image plugin.
// A null pixmap where the file is missing or not a PNG.
QPixmap readPngFile(const QString& fileName);

class PngIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    PngIconStyle() = default;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;

    // Makes it the application's style, once per process; before the first window, which builds
    // its menu bar with the style of the moment.
    static void install();
};
