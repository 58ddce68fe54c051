// SPDX-License-Identifier: MIT
// What the window tests share: a capture of the message boxes, a current directory with the
// run-time files, and the controls looked up by name.
#pragma once

#include "app/messages.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

class QWidget;

// Collects every message the program shows, instead of a modal box, while it lives.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    QList<Message> messages;
    QStringList errors() const;
};

// A fresh temporary directory made current, holding copies of the chosen run-time files.
class DataDirectory {
public:
    explicit DataDirectory(const QStringList& files = { QStringLiteral("power_supply.jpg"),
                               QStringLiteral("power_supply2.jpg"), QStringLiteral("help.txt") });
    ~DataDirectory();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& content) const;
    void remove(const QString& name) const;
    void restore(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

QString sourceDataFile(const QString& name);

// Makes any warning Qt logs fail the running test function; call it from init(). The program's
// own error reports, which the tests provoke on purpose, are captured as messages instead.
void failOnQtWarnings();

// The colour at a point of a widget as it is painted on screen, in logical coordinates.
QColor grabbedColour(QWidget* widget, const QPoint& point);
