// SPDX-License-Identifier: MIT
// Writes the desktop entry and the AppStream metadata in every language: each translatable
// text of the template is followed by its finished translations from the translation files,
// the desktop entry's as Key[language]=..., the metadata's as elements with xml:lang.
// Usage: desktoptexts desktop|metainfo TEMPLATE OUTPUT FILE.ts...
// A translatable text of the template that no translation file holds stops the build: the
// template and packaging/desktoptexts.cpp have drifted apart, or `make translations` is due.

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>

namespace {

// language -> (context and source -> finished translation)
using Catalogue = QMap<QString, QHash<QString, QString>>;

// Both contexts share one hash, so the context is part of the key. The control character between
// them keeps pairs apart that would otherwise join to the same string, such as "ab" with "c" and
// "a" with "bc".
QString key(const QString& context, const QString& source) { return context + u'\x04' + source; }

// Ends the program with code 1, which stops the build; callers rely on it not returning and go on
// without a check of their own.
[[noreturn]] void fail(const QString& text)
{
    std::fprintf(stderr, "desktoptexts: %s\n", qPrintable(text));
    std::exit(1);
}

// The finished translations of the two contexts, and every source text they hold.
Catalogue readCatalogue(const QStringList& files, QSet<QString>& sources)
{
    Catalogue catalogue;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fail(path + QStringLiteral(": ") + file.errorString());
        QXmlStreamReader xml(&file);
        // These carry over from one element to the next: a context's name comes before its
        // messages, and a source before its translation. They are declared per file, so nothing
        // leaks into the next one.
        QString language, context, source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
                // Only these two contexts count as known texts. Translations of other contexts are
                // stored below too, but no lookup asks for them.
                if (context == QLatin1String("DesktopEntry")
                    || context == QLatin1String("AppStream"))
                    sources.insert(key(context, source));
            } else if (name == QLatin1String("translation")) {
                // A finished translation has no type attribute; unfinished or vanished ones carry
                // one. It is read before readElementText() moves the reader on to the end of the
                // element.
                const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                const QString text = xml.readElementText();
                // A translation equal to its source is left out, since the untranslated entry
                // already says the same.
                if (finished && !text.isEmpty() && text != source)
                    catalogue[language].insert(key(context, source), text);
            }
        }
        // A parse error also ends the loop above, so it must be told apart from the real end here.
        if (xml.hasError())
            fail(QStringLiteral("%1: %2").arg(path, xml.errorString()));
        // Without a language the translations would be filed under an empty name and written as
        // Name[]=...
        if (language.isEmpty())
            fail(path + QStringLiteral(": no language"));
    }
    return catalogue;
}

// With no known texts at all, as when no translation file is given, every text passes and the
// template goes through untranslated.
void checkKnown(const QSet<QString>& sources, const QString& context, const QString& text,
    const QString& templatePath)
{
    if (!sources.isEmpty() && !sources.contains(key(context, text)))
        fail(QStringLiteral("%1: \"%2\" is not a text of the translation files; mark it in "
                            "packaging/desktoptexts.cpp and run make translations")
                 .arg(templatePath, text));
}

QString desktopEntry(const QString& templateText, const QString& templatePath,
    const Catalogue& catalogue, const QSet<QString>& sources)
{
    // The equals sign must follow the key directly, so a line that already names a language, such
    // as Name[de]=..., is copied but not translated again.
    static const QRegularExpression translatable(
        QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    const QString context = QStringLiteral("DesktopEntry");
    QStringList out;
    // Splitting and joining at the same character keeps empty lines and a final line break as they
    // were.
    for (const QString& line : templateText.split(u'\n')) {
        out.append(line);
        const QRegularExpressionMatch match = translatable.match(line);
        if (!match.hasMatch())
            continue;
        const QString field = match.captured(1);
        const QString text = match.captured(2);
        checkKnown(sources, context, text, templatePath);
        // The map is sorted by language, so the same input gives the same output whatever the
        // order of the files.
        for (auto language = catalogue.begin(); language != catalogue.end(); ++language) {
            const QString translation = language->value(key(context, text));
            if (translation.isEmpty())
                continue;
            // A value is one line; a list of keywords ends with its separator.
            if (translation.contains(u'\n') || translation.contains(u'\t')
                || (field == QLatin1String("Keywords") && !translation.endsWith(u';')))
                fail(QStringLiteral("%1: the translation of %2 is not one line%3: %4")
                         .arg(language.key(), field,
                             field == QLatin1String("Keywords")
                                 ? QStringLiteral(" ending with a semicolon")
                                 : QString(),
                             translation));
            out.append(QStringLiteral("%1[%2]=%3").arg(field, language.key(), translation));
        }
    }
    return out.join(u'\n');
}

QString escaped(QString text)
{
    // The ampersand goes first; done last, it would turn the "&lt;" just made into "&amp;lt;".
    // Quotes can stay, as the text is only put between tags.
    return text.replace(u'&', QLatin1String("&amp;"))
        .replace(u'<', QLatin1String("&lt;"))
        .replace(u'>', QLatin1String("&gt;"));
}

QString unescaped(QString text)
{
    // The ampersand goes last, the reverse of escaped(): "&amp;lt;" must become the text "&lt;"
    // and not "<".
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QString metainfo(const QString& templateText, const QString& templatePath,
    const Catalogue& catalogue, const QSet<QString>& sources)
{
    // The summary and each paragraph of the description, as written in the template: an element
    // of its own, beginning its line.
    static const QRegularExpression translatable(
        QStringLiteral("^([ \\t]*)<(summary|p)>(.*?)</\\2>[ \\t]*$"),
        QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
    const QString context = QStringLiteral("AppStream");
    QString out;
    // How far the template has been copied; each match moves it on to its own end.
    qsizetype done = 0;
    // The closing tag must be of the same kind as the opening one, and a paragraph may run over
    // several lines. Tags with attributes do not match and are copied as they stand.
    for (const QRegularExpressionMatch& match : translatable.globalMatch(templateText)) {
        // Copies what lies before the element and the element itself, so that its translations
        // follow it directly.
        out += templateText.mid(done, match.capturedEnd() - done);
        done = match.capturedEnd();
        const QString indent = match.captured(1);
        const QString element = match.captured(2);
        // Entities are resolved and line breaks with their indentation become single spaces, so a
        // paragraph wrapped in the template equals its one-line source text.
        const QString text = unescaped(match.captured(3)).simplified();
        checkKnown(sources, context, text, templatePath);
        for (auto language = catalogue.begin(); language != catalogue.end(); ++language) {
            const QString translation = language->value(key(context, text));
            if (!translation.isEmpty())
                out += QStringLiteral("\n%1<%2 xml:lang=\"%3\">%4</%2>")
                           .arg(indent, element, language.key(), escaped(translation));
        }
    }
    // The rest after the last match, or the whole template if nothing matched.
    return out + templateText.mid(done);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's name counts as the first argument, so four are enough: translation files may
    // be left out.
    if (args.size() < 4
        || (args.at(1) != QLatin1String("desktop") && args.at(1) != QLatin1String("metainfo")))
        fail(QStringLiteral("usage: desktoptexts desktop|metainfo TEMPLATE OUTPUT FILE.ts..."));
    const QString templatePath = args.at(2);
    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly))
        fail(templatePath + QStringLiteral(": ") + in.errorString());
    const QString templateText = QString::fromUtf8(in.readAll());

    QSet<QString> sources;
    const Catalogue catalogue = readCatalogue(args.mid(4), sources);
    const QString text = args.at(1) == QLatin1String("desktop")
        ? desktopEntry(templateText, templatePath, catalogue, sources)
        : metainfo(templateText, templatePath, catalogue, sources);

    // Opened only after the whole text is made. QSaveFile writes to a temporary file and puts it
    // in place on commit(), so a failure leaves an earlier output as it was.
    QSaveFile out(args.at(3));
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit())
        fail(args.at(3) + QStringLiteral(": ") + out.errorString());
    return 0;
}
