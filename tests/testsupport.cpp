// SPDX-License-Identifier: MIT
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

MessageCapture::MessageCapture()
{
    setMessageSink([this](const Message& message) { messages.append(message); });
}

MessageCapture::~MessageCapture() { setMessageSink({}); }

QStringList MessageCapture::errors() const
{
    QStringList texts;
    for (const Message& message : messages) {
        if (message.kind == MessageKind::Error)
            texts.append(message.text);
    }
    return texts;
}

QString sourceDataFile(const QString& name) { return QStringLiteral(ZARNOV_DATA_DIR "/") + name; }

DataDirectory::DataDirectory(const QStringList& files)
    : m_previous(QDir::currentPath())
{
    for (const QString& name : files)
        restore(name);
    QDir::setCurrent(m_dir.path());
}

DataDirectory::~DataDirectory() { QDir::setCurrent(m_previous); }

void DataDirectory::write(const QString& name, const QByteArray& content) const
{
    remove(name);
    QFile file(filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void DataDirectory::remove(const QString& name) const
{
    const QString path = filePath(name);
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void DataDirectory::restore(const QString& name) const
{
    remove(name);
    QVERIFY(QFile::copy(sourceDataFile(name), filePath(name)));
}

QColor grabbedColour(QWidget* widget, const QPoint& point)
{
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor((QPointF(point) * ratio).toPoint());
}

void failOnQtWarnings()
{
    // The JPEG decoder's complaints come from the broken pictures the tests feed it on purpose.
    QLoggingCategory::setFilterRules(
        QStringLiteral("zarnov.warning=false\nqt.gui.imageio.jpeg.warning=false"));
    // The offscreen platform says what it cannot do (raise a window, size hints); not ours.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
}
