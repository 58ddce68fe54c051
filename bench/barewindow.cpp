// SPDX-License-Identifier: MIT
#include "barewindow.h"

#include "app/language.h"

#include <QMenu>
#include <QMenuBar>

// Fills a menu bar with items that are connected to nothing, so the window bears the cost of
// building and showing the menus without any program behaviour behind them.
BareWindow::BareWindow()
{
    QMenuBar* bar = menuBar();
    QMenu* simulation = bar->addMenu(QStringLiteral("Simulation"));
    for (const char* text : { "Reset all off", "Reset all on", "Reset red", "Reset green",
             "Reset blue", "Copy circuit picture", "Exit" })
        simulation->addAction(QString::fromLatin1(text));
    QMenu* options = bar->addMenu(QStringLiteral("Options"));
    QMenu* type = options->addMenu(QStringLiteral("RGB LED type"));
    for (const char* text : { "Common cathode", "Common anode" })
        type->addAction(QString::fromLatin1(text))->setCheckable(true);
    QMenu* values = options->addMenu(QStringLiteral("RGB values display"));
    for (const char* text : { "Decimal", "Hexadecimal" })
        values->addAction(QString::fromLatin1(text))->setCheckable(true);
    options->addAction(QStringLiteral("Disable LED brightness"))->setCheckable(true);
    QMenu* language = options->addMenu(QStringLiteral("Language"));
    // Native names can hold letters outside Latin-1, so they are read as UTF-8, unlike the fixed
    // texts.
    for (const Language& each : programLanguages())
        language->addAction(QString::fromUtf8(each.nativeName))->setCheckable(true);
    for (const char* text : { "Zoom in", "Zoom out", "Actual size" })
        options->addAction(QString::fromLatin1(text));
    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
    move(scale.dp(259), scale.dp(58));
    // The menu bar takes its height from the window, so its hint is added to leave 815 design
    // units below it; asked before the menus are filled, the hint could differ.
    resize(scale.dp(1212), scale.dp(815) + bar->sizeHint().height());
}
