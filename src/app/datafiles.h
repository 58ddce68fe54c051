// SPDX-License-Identifier: MIT
// Reading the run-time files. Each function either returns the whole content or throws a
// FileError whose text names the file and says what went wrong, and which carries the folder
// that was looked in. Whatever sits under a file's name, nothing here waits for it, reads more
// than a limit, or decodes more pixels or scans than a limit.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <QStringView>

// Files above these sizes are refused before a byte is read.
inline constexpr qint64 MaxPictureFileBytes = 16 * 1024 * 1024;
inline constexpr qint64 MaxTextFileBytes = 8 * 1024 * 1024;
// A picture whose header declares more pixels than this either way is refused before decoding.
inline constexpr int MaxPictureSide = 4096;
// Each scan of a progressive picture makes the decoder pass over every pixel again, whatever
// few bytes the scan takes; encoders use about ten.
inline constexpr qsizetype MaxPictureScans = 64;
// A text box spends some hundred bytes on every line it holds and lays out an unbroken line in
// time that grows with the square of its length; a text past these is refused. A line's length
// is counted in characters (Unicode code points: an emoji is one, a letter with a combining
// accent two).
inline constexpr qsizetype MaxTextLines = 100000;
inline constexpr qsizetype MaxTextLineLength = 10000;
// A character as a reader sees it (a grapheme cluster: a letter with its combining marks, emoji
// joined into one) is laid out in time that grows with its size. Real text of any script needs
// few parts; this is a letter and the 30 marks of Unicode's stream-safe form.
inline constexpr qsizetype MaxCharacterParts = 31;
// Marks stacked on one letter cost the most: a page of letters with 30 marks each takes three
// frames to lay out, one with 6 less than one. Real scripts stack up to about five (Hebrew with
// its points and cantillation, Tibetan; Vietnamese fewer).
inline constexpr qsizetype MaxCharacterMarks = 6;

// The folder the files are read from, as it is now; called at start-up so that a box can still
// name it once it has been deleted or moved away under the running program.
void rememberDataFolder();

// The picture decoded once, straight to `size` when one is given, else at its own size.
QImage loadPicture(const QString& fileName, const QSize& size = QSize());
QStringList loadTextLines(const QString& fileName);

// The steps of the two above, on bytes already read.
enum class JpegStructure { Complete, Truncated, Malformed };
// Walks the segments of the main image to its end-of-image marker; a thumbnail stored inside a
// segment is skipped with it. Counts the scans met on the way into `scans` when given.
JpegStructure jpegStructure(QByteArrayView data, qsizetype* scans = nullptr);
// UTF-32 or UTF-16 in either byte order when a byte-order mark says so; without one, zero bytes
// in the places they take in UTF-32 or UTF-16 say so; else UTF-8.
QString decodeText(QByteArrayView data);
// Lines ended by CR, LF or CR LF; a final line break does not start another line.
QStringList splitLines(QStringView text);
// The same, stopping at the first line past one of the limits.
enum class LineLimit { Kept, TooManyLines, LineTooLong, CharacterTooLong, TooManyMarks };
LineLimit splitLines(QStringView text, QStringList& lines, qsizetype maxLines,
    qsizetype maxLineLength, qsizetype maxCharacterParts = MaxCharacterParts,
    qsizetype maxCharacterMarks = MaxCharacterMarks);
