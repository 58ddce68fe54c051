// SPDX-License-Identifier: MIT
// Whatever sits under the names of the run-time files, the program answers with one clear box
// and stays usable: pictures are read at each preset, the help text at start-up. A watchdog
// turns a read that never returns into a failure.

#include "testsupport.h"

#include "app/datafiles.h"
#include "circuit/picturewidget.h"
#include "help/help.h"
#include "startup.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStringEncoder>
#include <QTest>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

Q_DECLARE_METATYPE(JpegStructure)

namespace {

constexpr qint64 MiB = 1024 * 1024;

const QString Picture = QStringLiteral("power_supply.jpg");
const QString Help = QStringLiteral("help.txt");

QString cannotOpen(const QString& name, const QString& reason)
{
    return QStringLiteral("Unable to open file \"%1\": %2").arg(name, reason);
}

QString cannotOpen(const QString& name, const char* reason)
{
    return cannotOpen(name, QLatin1String(reason));
}

QString notAPicture(const char* why)
{
    return QStringLiteral("File \"power_supply.jpg\" is not a readable JPEG picture: %1")
        .arg(QString::fromUtf8(why));
}

QByteArray encoded(const QString& text, QStringEncoder::Encoding encoding, bool mark = true)
{
    QStringEncoder encoder(
        encoding, mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encoder.encode(text);
}

QByteArray utf16(const QString& text, QStringEncoder::Encoding encoding)
{
    return encoded(text, encoding);
}

// The same help text in every form a teacher's editor may save it in.
const QString helpText
    = QStringLiteral("Ohm: \u03A9\r\nthe pots P\u2081, P\u2082 and P\u2083\rlast\n");
const QString helpShown
    = QStringLiteral("Ohm: \u03A9\nthe pots P\u2081, P\u2082 and P\u2083\nlast");

} // namespace

class TestDataFiles : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filesUnderTheirNames_data();
    void filesUnderTheirNames();
    void errorBoxShowsTheFolderAsItIs();
    void errorBoxNamesAFolderThatHasGone();
#ifdef Q_OS_WIN
    void reservedDeviceNames_data();
    void reservedDeviceNames();
    void pathsLongerThan260Characters();
    void shareThatStopsAnswering();
#endif
    void jpegStructure_data();
    void jpegStructure();
    void textEncodings_data();
    void textEncodings();
    void lineEnds_data();
    void lineEnds();

private:
    QAction* action(const char* name) const;
    QStringList values() const;
    void place(const QString& name, const QString& how, const QByteArray& content, qint64 size);
    void checkStillUsable();
};

void TestDataFiles::init() { setUpWindowTest(); }

void TestDataFiles::cleanup() { tearDownWindowTest(); }

QAction* TestDataFiles::action(const char* name) const { return ui().item(QLatin1String(name)); }

QStringList TestDataFiles::values() const
{
    const CircuitControls& w = ui();
    return { w.edRed->text(), w.edGreen->text(), w.edBlue->text() };
}

void TestDataFiles::place(
    const QString& name, const QString& how, const QByteArray& content, qint64 size)
{
    if (how == QLatin1String("bytes"))
        m_data->write(name, content);
    else if (how == QLatin1String("sparse"))
        m_data->writeSparse(name, content, size);
    else if (how == QLatin1String("directory"))
        m_data->makeDirectory(name);
#ifdef Q_OS_WIN
    else if (how == QLatin1String("held"))
        m_data->holdWithoutSharing(name);
    else if (how == QLatin1String("locked"))
        m_data->lockFirstBytes(name);
#else
    else if (how == QLatin1String("pipe"))
        m_data->makeNamedPipe(name);
    else if (how == QLatin1String("socket"))
        m_data->makeSocket(name);
    else if (how == QLatin1String("link"))
        m_data->makeLink(name, QString::fromUtf8(content));
#endif
    else
        QFAIL("unknown kind of file");
}

void TestDataFiles::filesUnderTheirNames_data()
{
    QTest::addColumn<QString>("name");
    // bytes, sparse, directory; pipe, socket or link on POSIX; held or locked on Windows
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("content"); // a link's target for a link
    QTest::addColumn<qint64>("size"); // of a sparse file
    QTest::addColumn<QString>("error"); // empty: the file is good
    QTest::addColumn<QString>("shown"); // the help text shown

    const QByteArray jpeg = sourceDataBytes(Picture);
    const QByteArray text = sourceDataBytes(Help);
    const QString none;
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

    // Pictures, read at "Reset red".
#ifdef Q_OS_WIN
    // Another program has the file open and lets no one else read it, or has locked its start.
    row("picture: held open without sharing")
        << Picture << "held" << QByteArray() << 0LL
        << cannotOpen(Picture, qt_error_string(ERROR_SHARING_VIOLATION)) << none;
    row("picture: first bytes locked") << Picture << "locked" << QByteArray() << 0LL
                                       << QStringLiteral("Unable to read file \"%1\": %2")
                                              .arg(Picture, qt_error_string(ERROR_LOCK_VIOLATION))
                                       << none;
#else
    row("picture: named pipe") << Picture << "pipe" << QByteArray() << 0LL
                               << cannotOpen(Picture, "is not a regular file") << none;
    row("picture: link to /dev/zero") << Picture << "link" << QByteArray("/dev/zero") << 0LL
                                      << cannotOpen(Picture, "is not a regular file") << none;
    row("picture: link to /dev/urandom") << Picture << "link" << QByteArray("/dev/urandom") << 0LL
                                         << cannotOpen(Picture, "is not a regular file") << none;
    row("picture: socket") << Picture << "socket" << QByteArray() << 0LL
                           << cannotOpen(Picture, "is not a regular file") << none;
    row("picture: dangling link") << Picture << "link" << QByteArray("nowhere.jpg") << 0LL
                                  << cannotOpen(Picture, "No such file or directory") << none;
#endif
    row("picture: directory") << Picture << "directory" << QByteArray() << 0LL
                              << cannotOpen(Picture, "is a directory") << none;
    const QString pictureTooLarge = QStringLiteral(
        "File \"power_supply.jpg\" is larger than the limit of 16 MiB for a picture");
    row("picture: one byte over 16 MiB")
        << Picture << "sparse" << QByteArray() << 16 * MiB + 1 << pictureTooLarge << none;
    row("picture: padded to 300 MB")
        << Picture << "sparse" << jpeg << 300'000'000LL << pictureTooLarge << none;
    row("picture: header declaring 5000 x 5000")
        << Picture << "bytes" << withDeclaredSize(jpegBytes(QSize(64, 48)), QSize(5000, 5000))
        << 0LL << notAPicture("it declares 5000 × 5000 pixels, more than 4096 × 4096") << none;
    row("picture: header declaring 4097 x 100")
        << Picture << "bytes" << withDeclaredSize(jpegBytes(QSize(64, 48)), QSize(4097, 100)) << 0LL
        << notAPicture("it declares 4097 × 100 pixels, more than 4096 × 4096") << none;
    const QByteArray withThumbnail = withExifThumbnail(jpeg);
    // Cut in the main picture's scan data, well behind the thumbnail and its end marker.
    const QByteArray cut = withThumbnail.left(withThumbnail.size() - jpeg.size() / 3);
    QVERIFY(cut.indexOf("\xFF\xD9") > 3);
    row("picture: cut off, with a thumbnail")
        << Picture << "bytes" << cut << 0LL << notAPicture("the data is truncated") << none;
    row("picture: a PNG by that name") << Picture << "bytes" << pngBytes(QSize(217, 162)) << 0LL
                                       << notAPicture("it does not hold JPEG data") << none;
    row("picture: empty") << Picture << "bytes" << QByteArray("") << 0LL
                          << notAPicture("the file is empty") << none;
    // Every marker there, the data ending early: the decoder would fill the stages with grey.
    row("picture: 4096 x 4096 holding 8 bytes of scan data")
        << Picture << "bytes" << withShortScan(jpegBytes(QSize(4096, 4096)), 8) << 0LL
        << notAPicture("the data is damaged") << none;
    row("picture: scan cut in the middle, end marker kept")
        << Picture << "bytes" << withShortScan(jpeg, int(jpeg.size() / 2)) << 0LL
        << notAPicture("the data is damaged") << none;
    // Each scan costs a pass over every pixel, however few bytes it takes.
    const QByteArray progressive = jpegBytes(QSize(217, 162), 75, JpegScan::Progressive);
    row("picture: progressive, 65 scans")
        << Picture << "bytes" << withScans(progressive, 65) << 0LL
        << notAPicture("it is stored in 65 scans, more than 64") << none;
    row("picture: 4096 x 4096 progressive, 10000 scans")
        << Picture << "bytes"
        << withScans(jpegBytes(QSize(4096, 4096), 75, JpegScan::Progressive), 10000) << 0LL
        << notAPicture("it is stored in 10000 scans, more than 64") << none;
    // Good pictures at the edges.
    row("picture: whole, with a thumbnail")
        << Picture << "bytes" << withThumbnail << 0LL << none << none;
    row("picture: padded to exactly 16 MiB")
        << Picture << "sparse" << jpeg << 16 * MiB << none << none;
    row("picture: 4096 x 4096") << Picture << "bytes" << jpegBytes(QSize(4096, 4096)) << 0LL << none
                                << none;
    row("picture: progressive, as encoders write it")
        << Picture << "bytes" << progressive << 0LL << none << none;
    row("picture: 4096 x 4096 progressive")
        << Picture << "bytes" << jpegBytes(QSize(4096, 4096), 95, JpegScan::Progressive) << 0LL
        << none << none;

    // The help text, read at start-up.
#ifdef Q_OS_WIN
    row("help: held open without sharing")
        << Help << "held" << QByteArray() << 0LL
        << cannotOpen(Help, qt_error_string(ERROR_SHARING_VIOLATION)) << none;
    row("help: first bytes locked") << Help << "locked" << QByteArray() << 0LL
                                    << QStringLiteral("Unable to read file \"%1\": %2")
                                           .arg(Help, qt_error_string(ERROR_LOCK_VIOLATION))
                                    << none;
#else
    row("help: named pipe") << Help << "pipe" << QByteArray() << 0LL
                            << cannotOpen(Help, "is not a regular file") << none;
    row("help: link to /dev/zero") << Help << "link" << QByteArray("/dev/zero") << 0LL
                                   << cannotOpen(Help, "is not a regular file") << none;
    row("help: socket") << Help << "socket" << QByteArray() << 0LL
                        << cannotOpen(Help, "is not a regular file") << none;
    row("help: dangling link") << Help << "link" << QByteArray("nowhere.txt") << 0LL
                               << cannotOpen(Help, "No such file or directory") << none;
#endif
    row("help: directory") << Help << "directory" << QByteArray() << 0LL
                           << cannotOpen(Help, "is a directory") << none;
    const QString helpTooLarge
        = QStringLiteral("File \"help.txt\" is larger than the limit of 8 MiB for a text file");
    row("help: one byte over 8 MiB")
        << Help << "sparse" << QByteArray() << 8 * MiB + 1 << helpTooLarge << none;
    row("help: padded to 300 MB") << Help << "sparse" << text << 300'000'000LL << helpTooLarge
                                  << none;
    row("help: 100001 lines")
        << Help << "bytes" << QByteArray("line\n").repeated(100001) << 0LL
        << QStringLiteral(
               "File \"help.txt\" has more than the limit of 100000 lines for a text file")
        << none;
    row("help: a line of 10001 characters")
        << Help << "bytes" << QByteArray("short\r\n") + QByteArray(10001, 'x') << 0LL
        << QStringLiteral("File \"help.txt\" has a line longer than the limit of 10000 characters "
                          "for a text file: line 2")
        << none;
    row("help: empty") << Help << "bytes" << QByteArray("") << 0LL << none << QString();
    row("help: UTF-16 LE with a byte-order mark")
        << Help << "bytes" << utf16(helpText, QStringEncoder::Utf16LE) << 0LL << none << helpShown;
    row("help: UTF-16 BE with a byte-order mark")
        << Help << "bytes" << utf16(helpText, QStringEncoder::Utf16BE) << 0LL << none << helpShown;
    row("help: UTF-8 with a byte-order mark")
        << Help << "bytes" << QByteArray("\xEF\xBB\xBF") + helpText.toUtf8() << 0LL << none
        << helpShown;
    // Without a mark, zero bytes tell UTF-16 from UTF-8; UTF-32 has a mark of its own.
    row("help: UTF-16 LE without a byte-order mark")
        << Help << "bytes" << encoded(helpText, QStringEncoder::Utf16LE, false) << 0LL << none
        << helpShown;
    row("help: UTF-32 LE with a byte-order mark")
        << Help << "bytes" << encoded(helpText, QStringEncoder::Utf32LE) << 0LL << none
        << helpShown;
    row("help: UTF-32 BE with a byte-order mark")
        << Help << "bytes" << encoded(helpText, QStringEncoder::Utf32BE) << 0LL << none
        << helpShown;
    // A line's length is counted in characters, an emoji as one.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    row("help: a line of 10000 emoji") << Help << "bytes" << emoji.repeated(10000).toUtf8() << 0LL
                                       << none << emoji.repeated(10000);
    row("help: a line of 10001 emoji")
        << Help << "bytes" << emoji.repeated(10001).toUtf8() << 0LL
        << QStringLiteral("File \"help.txt\" has a line longer than the limit of 10000 characters "
                          "for a text file: line 1")
        << none;
    // Combining marks after one letter are laid out together, in time growing with their number.
    const QString accents = QStringLiteral("a") + QString(6, QChar(0x0301));
    row("help: letters with 6 combining accents each")
        << Help << "bytes" << (accents.repeated(1000) + u'\n').repeated(3).toUtf8() << 0LL << none
        << (accents.repeated(1000) + u'\n').repeated(3).chopped(1);
    row("help: a letter with 7 combining accents")
        << Help << "bytes" << (QStringLiteral("ok\na") + QString(7, QChar(0x0301))).toUtf8() << 0LL
        << QStringLiteral("File \"help.txt\" has a letter with more than the limit of 6 combining "
                          "marks for a text file: line 2")
        << none;
    // Real text stacks few: Hebrew with its points and a cantillation mark.
    const QString hebrew = QStringLiteral(
        "\u05D1\u05BC\u05B0\u05E8\u05B5\u05D0\u05E9\u05C1\u05B4\u0596\u05D9\u05EA");
    row("help: pointed Hebrew with cantillation")
        << Help << "bytes" << hebrew.toUtf8() << 0LL << none << hebrew;
    const QString tooManyParts = QStringLiteral(
        "File \"help.txt\" has a character of more than the limit of 31 parts (a letter with its "
        "combining marks, or joined emoji) for a text file: line 2");
    row("help: a letter with 31 combining marks of different kinds")
        << Help << "bytes"
        << (QStringLiteral("ok\n\u05D0") + QString(16, QChar(0x05B8)) + QString(15, QChar(0x0301)))
               .toUtf8()
        << 0LL << tooManyParts << none;
    row("help: a letter in 9999 enclosing circles")
        << Help << "bytes"
        << (QStringLiteral("ok\na") + QString(9999, QChar(0x20DD)) + u'\n').repeated(100).toUtf8()
        << 0LL << tooManyParts << none;
    // Emoji joined by zero-width joiners read as one character.
    const QString thumb = QString::fromUcs4(U"\U0001F44D");
    row("help: 4000 emoji joined into one")
        << Help << "bytes"
        << (QStringLiteral("ok\n") + (thumb + u'\u200D').repeated(4000) + thumb).toUtf8() << 0LL
        << tooManyParts << none;
    const QString family
        = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
    row("help: family emoji, seven parts each") << Help << "bytes" << family.repeated(1000).toUtf8()
                                                << 0LL << none << family.repeated(1000);
    row("help: 419 lines of a letter with 9999 combining accents")
        << Help << "bytes"
        << (QStringLiteral("ok\na") + QString(9999, QChar(0x0301)) + u'\n').repeated(419).toUtf8()
        << 0LL << tooManyParts << none;
    // Good help texts at the limits.
    row("help: 100000 lines") << Help << "bytes" << QByteArray("line\n").repeated(100000) << 0LL
                              << none << QStringLiteral("line\n").repeated(100000).chopped(1);
    const QByteArray longLine = QByteArray("word ").repeated(1638) + "w\n"; // 8192 bytes
    row("help: exactly 8 MiB, in lines of 8191 characters")
        << Help << "bytes" << longLine.repeated(1024) << 0LL << none
        << QString::fromLatin1(longLine.repeated(1024).chopped(1));
}

void TestDataFiles::filesUnderTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, how);
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, error);
    QFETCH(QString, shown);

    HangGuard guard;
    QImage pictureBefore;
    if (name == Help) {
        place(name, how, content, size);
        guard.arm(QStringLiteral("start-up reading help.txt"));
        m_windows = startZarnovPastFirstFrame();
    } else {
        m_windows = startZarnov();
        QVERIFY(m_capture->messages.isEmpty());
        ui().imSwitch->click();
        pictureBefore = ui().imPowerSupply1->image();
        place(name, how, content, size);
        guard.arm(QStringLiteral("Reset red reading power_supply.jpg"));
        action("mSimulationResetRed")->trigger();
    }
    guard.arm(QStringLiteral("the checks after reading %1").arg(name));
    if (QTest::currentTestFailed())
        return;

    const CircuitControls& w = ui();
#ifdef Q_OS_WIN
    if (how == QLatin1String("locked") && m_capture->messages.isEmpty())
        QSKIP("Wine lets a read pass over a range that another handle has locked");
#endif
    if (error.isEmpty()) {
        QCOMPARE(m_capture->messages.size(), 0);
    } else {
        QCOMPARE(m_capture->errors(), QStringList({ error }));
        // Where the file was looked for, so that a teacher can go and fix it.
        QCOMPARE(m_capture->messages.first().informativeText,
            QFileInfo(m_data->path()).canonicalFilePath());
    }
    if (name == Help) {
        QVERIFY(w.window->isVisible());
        // The help window builds its text box the first time it is shown.
        fHelp->show();
        QCOMPARE(fHelp->Memo1->toPlainText(), error.isEmpty() ? shown : QString());
        fHelp->close();
    } else if (error.isEmpty()) {
        QImageReader reader(Picture);
        reader.setScaledSize(w.imPowerSupply1->pixelSize());
        QVERIFY(w.imPowerSupply1->image() == reader.read());
        QCOMPARE(values(),
            QStringList({ QStringLiteral("255"), QStringLiteral("0"), QStringLiteral("0") }));
    } else {
        QVERIFY(w.imPowerSupply1->image() == pictureBefore);
    }
    checkStillUsable();
}

// Every control still answers once good files are back.
void TestDataFiles::checkStillUsable()
{
    const CircuitControls& w = ui();
    const qsizetype reports = m_capture->messages.size();
    m_data->restore(Picture);
    if (!w.switchClosed()) {
        PictureWidget* lever = w.imSwitch;
        QTest::mouseClick(w.window->windowHandle(), Qt::LeftButton, {},
            lever->mapTo(w.window, lever->rect().center()));
    }
    QVERIFY(w.switchClosed());
    action("mSimulationResetGreen")->trigger();
    QCOMPARE(m_capture->messages.size(), reports);
    QCOMPARE(
        values(), QStringList({ QStringLiteral("0"), QStringLiteral("255"), QStringLiteral("0") }));
    QCOMPARE(w.laT1->text(), QStringLiteral("8050"));
    w.tbPot1->setFocus();
    QTest::keyClick(w.tbPot1, Qt::Key_End);
    QCOMPARE(values(),
        QStringList({ QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("0") }));
    w.mHelpHelp->trigger();
    QVERIFY(fHelp->isVisible());
    w.mHelpHelp->trigger();
    QVERIFY(!fHelp->isVisible());
    QCOMPARE(m_capture->messages.size(), reports);
}

void TestDataFiles::errorBoxShowsTheFolderAsItIs()
{
    // A folder whose name looks like markup must still read as it is in the box. Windows allows
    // no angle brackets in a name, but entities.
#ifdef Q_OS_WIN
    const QString folder = m_data->filePath(QStringLiteral("&lt;b&gt;class 3 &amp; co"));
#else
    const QString folder = m_data->filePath(QStringLiteral("<b>class 3</b> & co"));
#endif
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir::setCurrent(folder));
    m_windows = startZarnovPastFirstFrame();
    QCOMPARE(m_capture->errors(), QStringList({ cannotOpen(Help, fileNotFoundReason()) }));
    const Message message = m_capture->messages.first();
    QCOMPARE(message.informativeText, QFileInfo(folder).canonicalFilePath());

    const auto box = createMessageBox(message);
    QCOMPARE(box->text(), message.text);
    // Named as the place looked in, not read as if it were what is missing.
    QCOMPARE(box->informativeText(), QStringLiteral("Looked in: ") + message.informativeText);
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestDataFiles::errorBoxNamesAFolderThatHasGone()
{
    // Started in a folder that is deleted while the program runs, as a class's scratch folder
    // may be: the box names it as it was, not ".".
    const QString folder = m_data->filePath(QStringLiteral("class 3"));
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : { Picture, QStringLiteral("power_supply2.jpg"), Help })
        QVERIFY(QFile::copy(sourceDataFile(name), folder + QLatin1Char('/') + name));
    QVERIFY(QDir::setCurrent(folder));
    const QString shown = QFileInfo(folder).canonicalFilePath();
    m_windows = startZarnov();
    QVERIFY(m_capture->messages.isEmpty());
#ifdef Q_OS_WIN
    if (!QDir(folder).removeRecursively())
        QSKIP("Windows does not let a folder be deleted while a program has it as its current one");
#else
    QVERIFY(QDir(folder).removeRecursively());
#endif

    HangGuard guard;
    guard.arm(QStringLiteral("Reset red in a folder that has gone"));
    action("mSimulationResetRed")->trigger();
    QCOMPARE(m_capture->errors(), QStringList({ cannotOpen(Picture, fileNotFoundReason()) }));
    QCOMPARE(m_capture->messages.first().informativeText, shown);
    // Still usable: another preset answers with the same box, and the help window opens.
    action("mSimulationResetGreen")->trigger();
    QCOMPARE(m_capture->messages.size(), 2);
    QCOMPARE(m_capture->messages.last().informativeText, shown);
    ui().mHelpHelp->trigger();
    QVERIFY(fHelp->isVisible());
}

#ifdef Q_OS_WIN
void TestDataFiles::reservedDeviceNames_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : { "CON", "NUL", "PRN", "AUX", "COM1", "LPT1", "COM\u00B9", "conin$",
             "CONOUT$", "nul.txt", "Com1.jpg", "con .txt", "AUX.help.txt" })
        QTest::newRow(name) << QString::fromUtf8(name);
}

// Windows keeps these names for devices in every folder; a serial port, for one, can keep a read
// waiting for ever. No data file may be read from one.
void TestDataFiles::reservedDeviceNames()
{
    QFETCH(QString, name);
    HangGuard guard;
    guard.arm(QStringLiteral("reading %1").arg(name));
    for (const bool picture : { false, true }) {
        try {
            picture ? (void)loadPicture(name) : (void)loadTextLines(name);
            QFAIL("read as a file");
        } catch (const FileError& e) {
            QCOMPARE(e.text(), cannotOpen(name, "is not a regular file"));
        }
    }
}

// Deep folders on a school's network drive pass the old limit of 260 characters.
void TestDataFiles::pathsLongerThan260Characters()
{
    QString folder = m_data->path();
    while (folder.size() < 300)
        folder += QStringLiteral("/a folder with a long name for class 3");
    QVERIFY(QDir().mkpath(folder));
    const QString help = folder + QStringLiteral("/help.txt");
    const QString picture = folder + QStringLiteral("/power_supply.jpg");
    QVERIFY(QFile::copy(sourceDataFile(Help), help));
    QVERIFY(QFile::copy(sourceDataFile(Picture), picture));
    QVERIFY(help.size() > 300);
    QCOMPARE(loadTextLines(help), splitLines(decodeText(sourceDataBytes(Help))));
    QCOMPARE(loadPicture(picture).size(), QImage(sourceDataFile(Picture)).size());
    try {
        (void)loadTextLines(folder + QStringLiteral("/help.de.txt"));
        QFAIL("a missing file read");
    } catch (const FileError& e) {
        QCOMPARE(e.folder(), QFileInfo(folder).absoluteFilePath());
    }
}

void TestDataFiles::shareThatStopsAnswering()
{
    // Reading gives up on a file that does not answer for 5 s (a network share that stopped).
    // Nothing under Wine makes a regular file's read wait: its named pipes and devices are told
    // apart before any read, as on Windows.
    QSKIP("a share that stops answering cannot be made under Wine or without a network");
}
#endif

void TestDataFiles::jpegStructure_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<JpegStructure>("expected");

    const QByteArray jpeg = sourceDataBytes(Picture);
    const QByteArray thumbnailed = withExifThumbnail(jpeg);
    const qsizetype scanAt = jpeg.indexOf("\xFF\xDA");
    QVERIFY(scanAt > 0);

    QTest::newRow("whole") << jpeg << JpegStructure::Complete;
    QTest::newRow("whole, bytes after the end")
        << jpeg + QByteArray(1000, '\0') << JpegStructure::Complete;
    QTest::newRow("whole, with a thumbnail") << thumbnailed << JpegStructure::Complete;
    QTest::newRow("cut behind a thumbnail")
        << thumbnailed.left(thumbnailed.size() - 100) << JpegStructure::Truncated;
    QTest::newRow("cut inside the thumbnail's segment")
        << thumbnailed.left(300) << JpegStructure::Truncated;
    QTest::newRow("cut in a header segment") << jpeg.left(30) << JpegStructure::Truncated;
    QTest::newRow("cut in the scan header") << jpeg.left(scanAt + 5) << JpegStructure::Truncated;
    QTest::newRow("cut just before the end marker") << jpeg.chopped(2) << JpegStructure::Truncated;
    QTest::newRow("cut between the end marker's two bytes")
        << jpeg.chopped(1) << JpegStructure::Truncated;
    QTest::newRow("only the start marker") << QByteArray("\xFF\xD8") << JpegStructure::Truncated;
    QTest::newRow("a segment length below 2")
        << QByteArray("\xFF\xD8\xFF\xE0\x00\x01", 6) << JpegStructure::Malformed;
    QTest::newRow("no start marker") << jpeg.mid(2) << JpegStructure::Malformed;
    // Scan data where FF 00 and restart markers must not end the scan.
    QTest::newRow("stuffed bytes and restart markers")
        << QByteArray("\xFF\xD8\xFF\xDA\x00\x02\x12\xFF\x00\x34\xFF\xD0\x56\xFF\xD9", 15)
        << JpegStructure::Complete;
    QTest::newRow("a stuffed FF 00 at the very end")
        << QByteArray("\xFF\xD8\xFF\xDA\x00\x02\x12\xFF\x00", 9) << JpegStructure::Truncated;

    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray progressive;
    QBuffer buffer(&progressive);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    QVERIFY(writer.write(image));
    QVERIFY(progressive.count("\xFF\xDA") > 1);
    QTest::newRow("progressive, several scans") << progressive << JpegStructure::Complete;
    const qsizetype lastScan = progressive.lastIndexOf("\xFF\xDA");
    QTest::newRow("progressive, cut before the last scan")
        << progressive.left(lastScan) << JpegStructure::Truncated;
}

void TestDataFiles::jpegStructure()
{
    QFETCH(QByteArray, data);
    QFETCH(JpegStructure, expected);
    QCOMPARE(::jpegStructure(data), expected);
}

void TestDataFiles::textEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString sample = QStringLiteral("R = 220 \u03A9, P\u2081");
    QTest::newRow("UTF-8") << sample.toUtf8() << sample;
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + sample.toUtf8() << sample;
    QTest::newRow("UTF-16 LE") << utf16(sample, QStringEncoder::Utf16LE) << sample;
    QTest::newRow("UTF-16 BE") << utf16(sample, QStringEncoder::Utf16BE) << sample;
    QTest::newRow("UTF-16 LE cut in a character")
        << utf16(sample, QStringEncoder::Utf16LE).chopped(1) << sample.chopped(1) + u'\uFFFD';
    QTest::newRow("invalid UTF-8") << QByteArray("a\xFF"
                                                 "b")
                                   << QStringLiteral("a\uFFFDb");
    QTest::newRow("UTF-32 LE") << encoded(sample, QStringEncoder::Utf32LE) << sample;
    QTest::newRow("UTF-32 BE") << encoded(sample, QStringEncoder::Utf32BE) << sample;
    // Without a mark, the zero bytes in every other or every fourth place tell the encoding.
    QTest::newRow("UTF-16 LE without a mark")
        << encoded(sample, QStringEncoder::Utf16LE, false) << sample;
    QTest::newRow("UTF-16 BE without a mark")
        << encoded(sample, QStringEncoder::Utf16BE, false) << sample;
    QTest::newRow("UTF-32 LE without a mark")
        << encoded(sample, QStringEncoder::Utf32LE, false) << sample;
    QTest::newRow("UTF-32 BE without a mark")
        << encoded(sample, QStringEncoder::Utf32BE, false) << sample;
    const QString rare = QStringLiteral("\u0100 and \u2000: rare letters with a zero low byte");
    QTest::newRow("UTF-16 LE without a mark, zero low bytes too")
        << encoded(rare, QStringEncoder::Utf16LE, false) << rare;
    QTest::newRow("UTF-16 BE without a mark, zero low bytes too")
        << encoded(rare, QStringEncoder::Utf16BE, false) << rare;
    // Every other character a line break: the zero bytes fall every fourth place as in UTF-32.
    const QString shortLines = QStringLiteral("a\nb\nc\nd\n");
    QTest::newRow("UTF-16 LE without a mark, one-letter lines")
        << encoded(shortLines, QStringEncoder::Utf16LE, false) << shortLines;
    QTest::newRow("UTF-16 BE without a mark, one-letter lines")
        << encoded(shortLines, QStringEncoder::Utf16BE, false) << shortLines;
    // A stray zero byte in UTF-8 does not make it UTF-16.
    const QByteArray strayZero("a line\0 of UTF-8 text\n", 22);
    QTest::newRow("UTF-8 with a stray zero byte") << strayZero << QString::fromUtf8(strayZero);
}

void TestDataFiles::textEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeText(bytes), text);
}

void TestDataFiles::lineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), empty;
    QTest::newRow("LF") << QStringLiteral("a\nb") << QStringList { a, b };
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringList { a, b };
    QTest::newRow("CR") << QStringLiteral("a\rb") << QStringList { a, b };
    QTest::newRow("mixed, with empty lines")
        << QStringLiteral("a\r\r\n\nb") << QStringList { a, empty, empty, b };
    QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QStringList { a, empty, b };
    QTest::newRow("final LF") << QStringLiteral("a\n") << QStringList { a };
    QTest::newRow("final CR LF") << QStringLiteral("a\r\n") << QStringList { a };
    QTest::newRow("final CR") << QStringLiteral("a\r") << QStringList { a };
    QTest::newRow("only a break") << QStringLiteral("\n") << QStringList { empty };
    QTest::newRow("nothing") << QString() << QStringList();
    QTest::newRow("no break") << QStringLiteral("ab") << QStringList { QStringLiteral("ab") };
}

void TestDataFiles::lineEnds()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(text), lines);
}

QTEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
