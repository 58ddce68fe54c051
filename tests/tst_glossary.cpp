// SPDX-License-Identifier: MIT
// Each language against its glossary: every text of its translation file and its whole help text
// name each concept of the lesson by the textbook's word and never by a word the glossary
// forbids, and the keys' names the glossary gives are the ones the program's menus show.
#include "testsupport.h"

#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

// The concepts every glossary names, and the key each "key." concept stands for; a modifier
// stands for itself, named before a key it holds.
struct Concept {
    const char* id;
    QKeyCombination key;
};
const Concept Concepts[] = {
    { "schematic", {} },
    { "switch.open", {} },
    { "switch.closed", {} },
    { "supply", {} },
    { "pot", {} },
    { "wiper", {} },
    { "slider", {} },
    { "handle", {} },
    { "level", {} },
    { "hatch", {} },
    { "solid", {} },
    { "preset", {} },
    { "key.ctrl", Qt::CTRL | Qt::Key_A },
    { "key.shift", Qt::SHIFT | Qt::Key_A },
    { "key.esc", Qt::Key_Escape },
    { "key.return", Qt::Key_Return },
    { "key.space", Qt::Key_Space },
    { "key.tab", Qt::Key_Tab },
    { "key.pgup", Qt::Key_PageUp },
    { "key.pgdown", Qt::Key_PageDown },
    { "key.home", Qt::Key_Home },
    { "key.end", Qt::Key_End },
};

QString helpText(const QString& language)
{
    const QString name = language == QLatin1String("en")
        ? QStringLiteral("help.txt")
        : QStringLiteral("help.%1.txt").arg(language);
    QFile file(QDir(QStringLiteral(ZARNOV_DATA_DIR)).filePath(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // A phrase may run over a line break of the file.
    static const QRegularExpression lineBreak(QStringLiteral("\\s*\\n\\s*"));
    return QString::fromUtf8(file.readAll()).replace(lineBreak, QStringLiteral(" "));
}

bool anyFound(const QStringList& forms, const QString& text)
{
    return std::any_of(forms.begin(), forms.end(),
        [&](const QString& form) { return glossaryFormFound(form, text); });
}

// The key's name as the program shows it in a menu's shortcut.
QString programKeyName(QKeyCombination key)
{
    const QString shown = QKeySequence(key).toString(QKeySequence::NativeText);
    if (key.keyboardModifiers() == Qt::NoModifier)
        return shown;
    return shown.left(shown.lastIndexOf(QLatin1Char('+')));
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& file : sourceTranslationFiles()) {
        const QString code = QFileInfo(file).completeBaseName().mid(7);
        QTest::newRow(qPrintable(code)) << code;
    }
}

} // namespace

class TestGlossary : public QObject {
    Q_OBJECT

private slots:
    void formFound_data();
    void formFound();
    void everyConceptNamed_data() { addLanguageRows(); }
    void everyConceptNamed();
    void textbookWordsThroughout_data() { addLanguageRows(); }
    void textbookWordsThroughout();
    void keysNamedAsTheMenusShowThem_data() { addLanguageRows(); }
    void keysNamedAsTheMenusShowThem();
};

void TestGlossary::formFound_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("whole word") << "Poti"
                                << "das Poti dreht" << true;
    QTest::newRow("no ending without a star") << "Poti"
                                              << "die Potis" << false;
    QTest::newRow("ending with a star") << "Poti*"
                                        << "die Potis" << true;
    QTest::newRow("not inside a word") << "Poti*"
                                       << "Spotify" << false;
    QTest::newRow("inside with stars") << "*مخطط*"
                                       << "في المخطط الكهربائي" << true;
    QTest::newRow("phrase") << "Bild auf"
                            << "Bild auf und Bild ab" << true;
    QTest::newRow("case ignored") << "schraff*"
                                  << "Schraffur" << true;
    QTest::newRow("whole text") << "=open"
                                << "open" << true;
    QTest::newRow("whole text only") << "=open"
                                     << "Unable to open file" << false;
    QTest::newRow("script without spaces") << "开关"
                                           << "撤销开关S" << true;
}

void TestGlossary::formFound()
{
    QFETCH(QString, form);
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(glossaryFormFound(form, text), found);
}

void TestGlossary::everyConceptNamed()
{
    QFETCH(QString, language);
    const QList<GlossaryEntry> glossary = readGlossary(language);
    QVERIFY2(!glossary.isEmpty(), qPrintable(QStringLiteral("no glossary_%1.txt").arg(language)));
    QStringList missing;
    for (const Concept& concept : Concepts) {
        const auto entry = std::find_if(glossary.begin(), glossary.end(),
            [&](const GlossaryEntry& e) { return e.id == QLatin1String(concept.id); });
        if (entry == glossary.end() || entry->english.isEmpty() || entry->terms.isEmpty())
            missing.append(QLatin1String(concept.id));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
}

void TestGlossary::textbookWordsThroughout()
{
    QFETCH(QString, language);
    const QList<GlossaryEntry> glossary = readGlossary(language);
    QVERIFY(!glossary.isEmpty());
    const QList<TsMessage> messages
        = readTsFile(QDir(QStringLiteral(ZARNOV_TRANSLATIONS_DIR))
                         .filePath(QStringLiteral("zarnov_%1.ts").arg(language)));
    QVERIFY(!messages.isEmpty());
    const QString english = helpText(QStringLiteral("en"));
    const QString help = helpText(language);
    QVERIFY(!english.isEmpty() && !help.isEmpty());

    QStringList faults;
    for (const GlossaryEntry& entry : glossary) {
        const QString terms = entry.terms.join(QStringLiteral(", "));
        for (const TsMessage& m : messages) {
            if (anyFound(entry.english, m.source) && !anyFound(entry.terms, m.translation))
                faults.append(QStringLiteral("%1: \"%2\" is \"%3\", without %4")
                                  .arg(entry.id, m.source, m.translation, terms));
            for (const QString& form : entry.never) {
                if (glossaryFormFound(form, m.translation))
                    faults.append(
                        QStringLiteral("%1: \"%2\" says %3").arg(entry.id, m.translation, form));
            }
        }
        if (anyFound(entry.english, english) && !anyFound(entry.terms, help))
            faults.append(QStringLiteral("%1: the help text never says %2").arg(entry.id, terms));
        for (const QString& form : entry.never) {
            if (glossaryFormFound(form, help))
                faults.append(QStringLiteral("%1: the help text says %2").arg(entry.id, form));
        }
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(language + QStringLiteral(":\n") + faults.join(u'\n')));
}

void TestGlossary::keysNamedAsTheMenusShowThem()
{
    QFETCH(QString, language);
    const QList<GlossaryEntry> glossary = readGlossary(language);
    QVERIFY(!glossary.isEmpty());
    setLanguage(language);
    QStringList faults;
    for (const Concept& concept : Concepts) {
        if (!QByteArray(concept.id).startsWith("key."))
            continue;
        const QString shown = programKeyName(concept.key);
        for (const GlossaryEntry& entry : glossary) {
            if (entry.id == QLatin1String(concept.id) && !entry.terms.isEmpty()
                && !entry.terms.first().contains(shown, Qt::CaseInsensitive))
                faults.append(QStringLiteral("%1: the menus show \"%2\", the glossary says \"%3\"")
                                  .arg(entry.id, shown, entry.terms.first()));
        }
    }
    setLanguage(QStringLiteral("en"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestGlossary)
#include "tst_glossary.moc"
