// SPDX-License-Identifier: MIT
// The translation files against the sources: lupdate run on a copy of each finds no text that
// is new or gone, and every translation is finished and keeps the placeholders of its source.
#include "testsupport.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

QSet<QString> placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression pattern(QStringLiteral("%\\d+"));
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The first letter whose direction is its own: left to right, right to left, or neither.
QChar::Direction firstStrongDirection(const QString& text)
{
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL:
            return QChar::DirL;
        case QChar::DirR:
        case QChar::DirAL:
            return QChar::DirR;
        default:
            break;
        }
    }
    return QChar::DirON;
}

bool hasRightToLeft(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
        [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; });
}

} // namespace

class TestTranslationFiles : public QObject {
    Q_OBJECT

private slots:
    void everyTextFinished_data();
    void everyTextFinished();
};

void TestTranslationFiles::everyTextFinished_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = sourceTranslationFiles();
    QVERIFY(files.size() >= 6);
    for (const QString& file : files)
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void TestTranslationFiles::everyTextFinished()
{
    QFETCH(QString, file);
    const QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString copy = scratch.filePath(QFileInfo(file).fileName());
    QVERIFY(QFile::copy(file, copy));

    // What the update of the translations would make of the file today.
    QProcess lupdate;
    lupdate.start(QStringLiteral(ZARNOV_LUPDATE),
        { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
            QStringLiteral("-I"), QStringLiteral(ZARNOV_SOURCE_DIR),
            QStringLiteral(ZARNOV_SOURCE_DIR), QStringLiteral(ZARNOV_PACKAGING_TEXTS),
            QStringLiteral(ZARNOV_WEB_PAGE_SCRIPT), QStringLiteral("-ts"), copy });
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);

    const QList<TsMessage> messages = readTsFile(copy);
    QVERIFY(!messages.isEmpty());
    // Right to left, a text that begins with a Latin word would run left to right as a whole,
    // its words in the wrong order: it begins with a letter of its script, or with the
    // right-to-left mark U+200F.
    const bool rightToLeft = std::any_of(messages.begin(), messages.end(), [](const TsMessage& m) {
        return m.source == QLatin1String("QT_LAYOUT_DIRECTION")
            && m.translation == QLatin1String("RTL");
    });
    // A command's name with the step it acts on ("Undo %1" beside "Undo") must not read as two
    // commands side by side: the language joins them with a colon, quotation marks or a case.
    QHash<QString, QString> commands;
    for (const TsMessage& m : messages)
        commands.insert(m.source, m.translation);
    QStringList faults;
    for (const TsMessage& m : messages) {
        const QString command = m.source.chopped(std::min<qsizetype>(3, m.source.size()));
        if (m.source.endsWith(QLatin1String(" %1")) && commands.contains(command)) {
            const QString alone = commands.value(command);
            if (m.translation == alone + QStringLiteral(" %1")
                || m.translation == alone + QStringLiteral("%1"))
                faults.append(QStringLiteral("reads as two commands side by side: \"")
                    + m.translation + QLatin1Char('"'));
        }
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            faults.append(QStringLiteral("no longer in the sources: ") + where);
        else if (!m.type.isEmpty() || m.translation.isEmpty())
            faults.append(QStringLiteral("not translated: ") + where);
        else if (placeholders(m.source) != placeholders(m.translation))
            faults.append(QStringLiteral("placeholders differ: ") + where);
        else if (rightToLeft && hasRightToLeft(m.translation)
            && firstStrongDirection(m.translation) != QChar::DirR)
            faults.append(QStringLiteral("begins left to right: ") + where + QStringLiteral(" \"")
                + m.translation + QLatin1Char('"'));
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
