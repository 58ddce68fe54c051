// SPDX-License-Identifier: MIT
#include "datafiles.h"

#include "app/decoderwarnings.h"
#include "app/messages.h"
#include "app/regularfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

// The context the error texts are translated in.
class DataFiles {
    Q_DECLARE_TR_FUNCTIONS(DataFiles)
};

namespace {

QString& dataFolder()
{
    static QString folder;
    return folder;
}

[[noreturn]] void fail(const QString& fileName, const QString& text)
{
    // A current folder that has gone has no path any more; it is the one found at start.
    const QFileInfo file(fileName);
    const bool gone = file.isRelative() && QDir::currentPath().isEmpty() && !dataFolder().isEmpty();
    throw FileError(text,
        gone ? QDir::cleanPath(dataFolder() + QLatin1Char('/') + file.path())
             : file.absolutePath());
}

[[noreturn]] void cannotOpen(const QString& fileName, const QString& reason)
{
    //: An error box's text: %1 is the file's name, %2 why, in the system's words or in one
    //: of this context's reasons ("is a directory"), each begun as the language begins a
    //: sentence after a colon: in lower case in English, with a capital in German.
    fail(fileName, DataFiles::tr("Unable to open file \"%1\": %2").arg(fileName, reason));
}

//: A size limit in the error boxes: %1 is a whole number of mebibytes.
QString mebibytes(qint64 bytes) { return DataFiles::tr("%1 MiB").arg(bytes / (1024 * 1024)); }

// The whole file, or a FileError that names it and says why not.
QByteArray readWhole(const QString& fileName, qint64 limit, const char* tooLargeFormat)
{
    RegularFileRead read = readRegularFile(fileName, limit);
    switch (read.outcome) {
    case RegularFileRead::Outcome::Read:
        break;
    case RegularFileRead::Outcome::CannotOpen:
        cannotOpen(fileName, read.reason);
    case RegularFileRead::Outcome::TooLarge:
        fail(fileName,
            QCoreApplication::translate("DataFiles", tooLargeFormat)
                .arg(fileName, mebibytes(limit)));
    case RegularFileRead::Outcome::CannotRead:
        //: Reading stopped half-way: %1 is the file's name, %2 why, in the system's words.
        fail(fileName, DataFiles::tr("Unable to read file \"%1\": %2").arg(fileName, read.reason));
    }
    return std::move(read.data);
}

[[noreturn]] void notAPicture(const QString& fileName, const QString& why)
{
    fail(fileName,
        //: %1 is a picture's file name ("power_supply.jpg"), %2 one of the reasons below.
        DataFiles::tr("File \"%1\" is not a readable JPEG picture: %2").arg(fileName, why));
}

bool isRestartOrStuffing(quint8 code) { return code == 0x00 || (code >= 0xD0 && code <= 0xD7); }

} // namespace

void rememberDataFolder() { dataFolder() = QDir::currentPath(); }

JpegStructure jpegStructure(QByteArrayView data, qsizetype* scans)
{
    qsizetype scanCount = 0;
    if (!scans)
        scans = &scanCount;
    *scans = 0;
    const qsizetype n = data.size();
    const auto at = [&data](qsizetype i) { return quint8(data[i]); };
    if (n < 2 || at(0) != 0xFF || at(1) != 0xD8)
        return JpegStructure::Malformed;
    qsizetype i = 2;
    for (;;) {
        // Like the decoder, skip stray bytes before a marker, then its FF fill bytes.
        while (i < n && at(i) != 0xFF)
            ++i;
        while (i < n && at(i) == 0xFF)
            ++i;
        if (i >= n)
            return JpegStructure::Truncated;
        const quint8 marker = at(i++);
        if (marker == 0xD9)
            return JpegStructure::Complete;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a segment
        if (i + 2 > n)
            return JpegStructure::Truncated;
        const int length = at(i) << 8 | at(i + 1);
        if (length < 2)
            return JpegStructure::Malformed;
        // The whole segment is skipped: an EXIF thumbnail inside it, with its own end-of-image
        // marker, says nothing about the end of the main image.
        i += length;
        if (i > n)
            return JpegStructure::Truncated;
        if (marker != 0xDA)
            continue;
        ++*scans;
        // After a scan header comes entropy-coded data, up to the first FF that is neither a
        // stuffed zero byte nor a restart marker.
        for (;;) {
            const void* ff = std::memchr(data.data() + i, 0xFF, size_t(n - i));
            if (!ff)
                return JpegStructure::Truncated;
            i = static_cast<const char*>(ff) - data.data();
            if (i + 1 >= n)
                return JpegStructure::Truncated;
            if (!isRestartOrStuffing(at(i + 1)))
                break;
            i += 2;
        }
    }
}

QImage loadPicture(const QString& fileName, const QSize& size)
{
    const QByteArray data = readWhole(fileName, MaxPictureFileBytes,
        //: An error box's text: %1 is the file's name, %2 the limit with its unit ("16 MiB").
        QT_TRANSLATE_NOOP("DataFiles", "File \"%1\" is larger than the limit of %2 for a picture"));
    if (data.isEmpty())
        //: Why a picture is not readable, after "… is not a readable JPEG picture:".
        notAPicture(fileName, DataFiles::tr("the file is empty"));
    if (!data.startsWith("\xFF\xD8\xFF"))
        //: Why a picture is not readable: "it" is the file.
        notAPicture(fileName, DataFiles::tr("it does not hold JPEG data"));

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    // The header alone: its declared size decides whether decoding is affordable.
    const QSize declared = reader.size();
    if (!declared.isValid())
        //: Why a picture is not readable: its JPEG data makes no picture.
        notAPicture(fileName, DataFiles::tr("the JPEG data cannot be decoded"));
    if (declared.width() > MaxPictureSide || declared.height() > MaxPictureSide) {
        notAPicture(fileName,
            //: %1 and %2 are the width and height a picture declares, %3 the largest allowed.
            DataFiles::tr("it declares %1 × %2 pixels, more than %3 × %3")
                .arg(declared.width())
                .arg(declared.height())
                .arg(MaxPictureSide));
    }
    // The decoder pads a cut-off file with grey and reports success, so check the structure.
    qsizetype scans = 0;
    switch (jpegStructure(data, &scans)) {
    case JpegStructure::Complete:
        break;
    case JpegStructure::Truncated:
        //: Why a picture is not readable: the file ends before the picture does.
        notAPicture(fileName, DataFiles::tr("the data is truncated"));
    case JpegStructure::Malformed:
        notAPicture(fileName, DataFiles::tr("the JPEG data cannot be decoded"));
    }
    if (scans > MaxPictureScans) {
        notAPicture(fileName,
            //: A progressive JPEG is stored in passes ("scans"): %1 of them, %2 the most allowed.
            QCoreApplication::translate("DataFiles", "it is stored in %1 scans, more than %2")
                .arg(scans)
                .arg(MaxPictureScans));
    }
    // Decoding straight to the size shown lets the decoder skip detail that would be thrown away.
    if (!size.isEmpty())
        reader.setScaledSize(size);
    QImage image;
    bool damaged = false;
    {
        const DecoderWarnings warnings;
        image = reader.read();
        damaged = warnings.any();
    }
    if (image.isNull())
        notAPicture(fileName, DataFiles::tr("the JPEG data cannot be decoded"));
    if (damaged)
        //: Why a picture is not readable: the decoder found errors in it.
        notAPicture(fileName, DataFiles::tr("the data is damaged"));
    return image;
}

namespace {

// Text without a byte-order mark: UTF-8 never holds a zero byte, UTF-16 and UTF-32 hold them in
// the high places of the letters of Latin scripts. Every UTF-32 unit has a zero top byte, and
// most have a zero next one too (all but the rare characters outside the first 65536).
QStringDecoder::Encoding unmarkedEncoding(QByteArrayView data)
{
    const qsizetype n = data.size();
    qsizetype zeros[4] = {};
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] == 0)
            ++zeros[i % 4];
    }
    const qsizetype even = zeros[0] + zeros[2], odd = zeros[1] + zeros[3];
    if (even + odd == 0)
        return QStringDecoder::Utf8;
    if (n % 4 == 0) {
        const qsizetype units = n / 4;
        const auto below = [&](qsizetype place) {
            for (qsizetype i = place; i < n; i += 4) {
                if (quint8(data[i]) > 0x10)
                    return false;
            }
            return true;
        };
        if (zeros[3] == units && zeros[2] * 2 >= units && below(2))
            return QStringDecoder::Utf32LE;
        if (zeros[0] == units && zeros[1] * 2 >= units && below(1))
            return QStringDecoder::Utf32BE;
    }
    // A few letters have a zero low byte (U+0100, U+2000): most of the zeros are enough.
    // A stray zero in UTF-8 is not enough: at least one unit in eight must have one.
    if (n % 2 == 0 && odd * 16 >= n && even * 16 < odd)
        return QStringDecoder::Utf16LE;
    if (n % 2 == 0 && even * 16 >= n && odd * 16 < even)
        return QStringDecoder::Utf16BE;
    return QStringDecoder::Utf8;
}

} // namespace

QString decodeText(QByteArrayView data)
{
    QStringDecoder::Encoding encoding = QStringDecoder::Utf8;
    // The UTF-32 little-endian mark begins with the UTF-16 one.
    if (data.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        encoding = QStringDecoder::Utf32LE;
    else if (data.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        encoding = QStringDecoder::Utf32BE;
    else if (data.startsWith("\xFF\xFE"))
        encoding = QStringDecoder::Utf16LE;
    else if (data.startsWith("\xFE\xFF"))
        encoding = QStringDecoder::Utf16BE;
    else if (!data.startsWith("\xEF\xBB\xBF"))
        encoding = unmarkedEncoding(data);
    // The decoder drops the byte-order mark; invalid bytes and a cut-off last character become
    // replacement characters instead of being refused.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(data);
}

namespace {

struct CharacterSize {
    qsizetype parts = 0; // code points
    qsizetype marks = 0; // of them combining marks
};

// The largest character as a reader sees it, by its code points and by its marks.
CharacterSize largestCharacter(QStringView line)
{
    // Below U+0300 every code point is a character of its own.
    if (std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x0300; }))
        return { line.isEmpty() ? 0 : 1, 0 };
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line.data(), line.size());
    CharacterSize largest;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        CharacterSize size;
        for (const char32_t c : QStringView(line.sliced(start, end - start)).toUcs4()) {
            ++size.parts;
            if (QChar::isMark(c))
                ++size.marks;
        }
        largest.parts = std::max(largest.parts, size.parts);
        largest.marks = std::max(largest.marks, size.marks);
        start = end;
    }
    return largest;
}

} // namespace

LineLimit splitLines(QStringView text, QStringList& lines, qsizetype maxLines,
    qsizetype maxLineLength, qsizetype maxCharacterParts, qsizetype maxCharacterMarks)
{
    lines.clear();
    const qsizetype n = text.size();
    qsizetype start = 0;
    // In code points, so that a character outside the Basic Multilingual Plane counts once.
    qsizetype length = 0;
    const auto take = [&](qsizetype end) {
        if (lines.size() == maxLines)
            return LineLimit::TooManyLines;
        if (length > maxLineLength)
            return LineLimit::LineTooLong;
        const QStringView line = text.sliced(start, end - start);
        const CharacterSize largest = largestCharacter(line);
        if (largest.parts > maxCharacterParts)
            return LineLimit::CharacterTooLong;
        if (largest.marks > maxCharacterMarks)
            return LineLimit::TooManyMarks;
        lines.append(line.toString());
        return LineLimit::Kept;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            if (!c.isLowSurrogate() || i == start || !text[i - 1].isHighSurrogate())
                ++length;
            continue;
        }
        if (const LineLimit limit = take(i); limit != LineLimit::Kept)
            return limit;
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
        length = 0;
    }
    // A final line break ends the last line; it does not start another one.
    return start < n ? take(n) : LineLimit::Kept;
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    constexpr qsizetype unlimited = std::numeric_limits<qsizetype>::max();
    splitLines(text, lines, unlimited, unlimited, unlimited, unlimited);
    return lines;
}

QStringList loadTextLines(const QString& fileName)
{
    const QString text = decodeText(readWhole(fileName, MaxTextFileBytes,
        //: An error box's text for a help file: %1 is its name, %2 the limit with its unit.
        QT_TRANSLATE_NOOP(
            "DataFiles", "File \"%1\" is larger than the limit of %2 for a text file")));
    QStringList lines;
    switch (splitLines(text, lines, MaxTextLines, MaxTextLineLength)) {
    case LineLimit::Kept:
        break;
    case LineLimit::TooManyLines:
        fail(fileName,
            //: %1 is the file's name, %2 the most lines allowed.
            DataFiles::tr("File \"%1\" has more than the limit of %2 lines for a text file")
                .arg(fileName)
                .arg(MaxTextLines));
    case LineLimit::LineTooLong:
        fail(fileName,
            //: %1 is the file's name, %2 the most characters of a line, %3 a longer line's number.
            DataFiles::tr("File \"%1\" has a line longer than the limit of %2 characters for a "
                          "text file: line %3")
                .arg(fileName)
                .arg(MaxTextLineLength)
                .arg(lines.size() + 1));
    case LineLimit::CharacterTooLong:
        fail(fileName,
            //: %1 is the file's name, %2 the most code points of a character, %3 a line number.
            QCoreApplication::translate("DataFiles",
                "File \"%1\" has a character of more than the limit of %2 parts (a letter with "
                "its combining marks, or joined emoji) for a text file: line %3")
                .arg(fileName)
                .arg(MaxCharacterParts)
                .arg(lines.size() + 1));
    case LineLimit::TooManyMarks:
        fail(fileName,
            //: %1 is the file's name, %2 the most accents of one letter, %3 a line number.
            DataFiles::tr("File \"%1\" has a letter with more than the limit of %2 combining marks "
                          "for a text file: line %3")
                .arg(fileName)
                .arg(MaxCharacterMarks)
                .arg(lines.size() + 1));
    }
    return lines;
}
