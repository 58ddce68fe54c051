// SPDX-License-Identifier: MIT
#include "datafiles.h"

#include "app/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QByteArray readWholeFile(const QString& fileName)
{
    QFile file(fileName);
    // QFile happily opens a directory on some systems and then reads nothing; say what it is.
    if (QFileInfo(fileName).isDir())
        throw FileError(QStringLiteral("Unable to open file \"%1\": Is a directory").arg(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(
            QStringLiteral("Unable to open file \"%1\": %2").arg(fileName, file.errorString()));
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(
            QStringLiteral("Unable to read file \"%1\": %2").arg(fileName, file.errorString()));
    return data;
}

[[noreturn]] void notAPicture(const QString& fileName, const QString& why)
{
    throw FileError(
        QStringLiteral("File \"%1\" is not a readable JPEG picture: %2").arg(fileName, why));
}

} // namespace

QImage loadPicture(const QString& fileName)
{
    const QByteArray data = readWholeFile(fileName);
    if (data.isEmpty())
        notAPicture(fileName, QStringLiteral("the file is empty"));
    if (!data.startsWith("\xFF\xD8\xFF"))
        notAPicture(fileName, QStringLiteral("it does not hold JPEG data"));
    // The decoder pads a cut-off file with grey and reports success, so look for the end
    // marker ourselves. Entropy-coded data never holds FF D9, only the real end does.
    if (data.lastIndexOf("\xFF\xD9") < 3)
        notAPicture(fileName, QStringLiteral("the data is truncated"));
    QImage image;
    if (!image.loadFromData(data, "JPEG") || image.isNull())
        notAPicture(fileName, QStringLiteral("the JPEG data cannot be decoded"));
    return image;
}

QStringList loadTextLines(const QString& fileName)
{
    // Invalid UTF-8 becomes replacement characters instead of being refused.
    const QString text = QString::fromUtf8(readWholeFile(fileName));
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // A final line break ends the last line; it does not start another one.
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}
