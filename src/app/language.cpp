// SPDX-License-Identifier: MIT
#include "language.h"

#include "app/platform.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QResource>
#include <QTranslator>

#include <memory>
#include <utility>

namespace {

struct Installed {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed()
{
    static Installed state;
    return state;
}

// The translation's own layout direction: Qt reads this one string to decide whether the program
// runs right to left.
//: Not words: "LTR" for a language written left to right, "RTL" for one written right to left
//: (Arabic, Hebrew, Persian), which turns the menus, boxes and help window around.
[[maybe_unused]] const char* const layoutDirection
    = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The names of the keys that the menus' shortcuts and the help text name. Qt's own catalogues
// name some of them otherwise than the keyboards of the country print them ("Control+Mayúsculas"
// where Spanish keyboards print Ctrl and Mayús); the program's translation is consulted before
// Qt's, so its names win.
[[maybe_unused]] const char* const keyNames[] = {
    //: A key's name, as the menus show it in a shortcut ("Ctrl+Z") and the help text names it:
    //: what the keyboards of your readers' country print on the key. The glossary lists it.
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),
    QT_TRANSLATE_NOOP("QShortcut", "Shift"),
    QT_TRANSLATE_NOOP("QShortcut", "Esc"),
    //: The large key that chooses or confirms, as the keyboards print it ("Enter" on many).
    QT_TRANSLATE_NOOP("QShortcut", "Return"),
    //: The space bar: the word your readers call it by.
    QT_TRANSLATE_NOOP("QShortcut", "Space"),
    QT_TRANSLATE_NOOP("QShortcut", "Tab"),
    QT_TRANSLATE_NOOP("QShortcut", "PgUp"),
    QT_TRANSLATE_NOOP("QShortcut", "PgDown"),
    QT_TRANSLATE_NOOP("QShortcut", "Home"),
    QT_TRANSLATE_NOOP("QShortcut", "End"),
};

std::unique_ptr<QTranslator> loaded(const QString& fileName, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName, folder))
        return nullptr;
    return translator;
}

// The names in the folder of the catalogues built into the program, read from the resource
// itself: a directory listing would make file information for each, at several times the cost.
class CatalogueFolder : public QResource {
public:
    CatalogueFolder()
        : QResource(QStringLiteral(":/i18n"))
    {
    }
    QStringList names() const { return children(); }
};

// The language's own name for itself, as its speakers find it in a list of languages: the name
// from the locale data, begun with a capital in its own language's way, and the country for a
// translation made for one; a few names of the locale data do not read right for the translation
// and are given here.
QString nativeName(const QString& code)
{
    static const std::pair<const char*, const char*> fixed[] = {
        { "en", "English" }, // not "American English"
        { "es", "Español" }, // for every Spanish reader, not "español de España"
        { "zh_CN", "中文（简体）" }, // its script, not its country
    };
    for (const auto& [known, name] : fixed) {
        if (code == QLatin1String(known))
            return QString::fromUtf8(name);
    }
    const QLocale locale(code);
    // A language the locale data does not know is named by its code.
    if (locale.language() == QLocale::C || locale.nativeLanguageName().isEmpty())
        return code;
    QString name = locale.nativeLanguageName();
    name = locale.toUpper(name.left(1)) + name.mid(1);
    if (code.contains(QLatin1Char('_')))
        name += QStringLiteral(" (") + locale.nativeTerritoryName() + QLatin1Char(')');
    return name;
}

} // namespace

const QList<Language>& programLanguages()
{
    // Built once from the catalogues built into the program, so that a language comes with its
    // translation file alone. The texts the entries point to live as long as the list.
    static QList<QByteArray> texts;
    static const QList<Language> languages = [] {
        QStringList files;
        for (const QString& file : CatalogueFolder().names()) {
            if (file.startsWith(QLatin1String("zarnov_")) && file.endsWith(QLatin1String(".qm")))
                files.append(file);
        }
        files.sort();
        QStringList codes { QStringLiteral("en") };
        for (const QString& file : std::as_const(files))
            codes.append(file.mid(7, file.size() - 10));
        for (const QString& code : std::as_const(codes)) {
            texts.append(code.toLatin1());
            texts.append(nativeName(code).toUtf8());
        }
        QList<Language> list;
        for (qsizetype i = 0; i < texts.size(); i += 2)
            list.append(Language { texts.at(i).constData(), texts.at(i + 1).constData() });
        return list;
    }();
    return languages;
}

QString languageFor(const QStringList& uiLanguages)
{
    const QList<Language>& languages = programLanguages();
    for (const QString& uiLanguage : uiLanguages) {
        // "pt-BR", "zh-Hans-CN", "de": the language first, then a script or a country.
        const QStringList parts = QString(uiLanguage)
                                      .replace(QLatin1Char('_'), QLatin1Char('-'))
                                      .split(QLatin1Char('-'));
        const QString language = parts.value(0).toLower();
        if (language == QLatin1String("en"))
            return QStringLiteral("en");
        // Traditional Chinese is not the simplified script the translation is written in.
        if (language == QLatin1String("zh")
            && (parts.contains(QLatin1String("Hant")) || parts.contains(QLatin1String("TW"))
                || parts.contains(QLatin1String("HK")) || parts.contains(QLatin1String("MO"))))
            continue;
        for (const Language& known : languages) {
            if (QString::fromLatin1(known.code).section(QLatin1Char('_'), 0, 0) == language)
                return QString::fromLatin1(known.code);
        }
    }
    return QStringLiteral("en");
}

void setLanguage(const QString& code)
{
    Installed& state = installed();
    if (code == state.code)
        return;
    // Each removal and installation sends a LanguageChange event, and Qt joins them into one.
    if (state.program)
        QCoreApplication::removeTranslator(state.program.get());
    if (state.qt)
        QCoreApplication::removeTranslator(state.qt.get());
    state.code = code;
    state.program.reset();
    state.qt.reset();
    if (code != QLatin1String("en")) {
        state.program = loaded(QStringLiteral("zarnov_") + code, QStringLiteral(":/i18n"));
        state.qt = loaded(
            QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (!state.qt && code.contains(QLatin1Char('_'))) {
            state.qt = loaded(QStringLiteral("qtbase_") + code.section(QLatin1Char('_'), 0, 0),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
        if (state.qt)
            QCoreApplication::installTranslator(state.qt.get());
        if (state.program)
            QCoreApplication::installTranslator(state.program.get());
    }
    followLanguageInPage(code);
}

QString currentLanguage() { return installed().code; }

QString translatedBeforeStart(const QString& code, const char* context, const char* text)
{
    QTranslator translator;
    QString translated;
    if (code != QLatin1String("en")
        && translator.load(QStringLiteral("zarnov_") + code, QStringLiteral(":/i18n")))
        translated = translator.translate(context, text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QStringList languageFileSuffixes(const QString& code)
{
    if (code == QLatin1String("en"))
        return {};
    QStringList suffixes { code };
    if (code.contains(QLatin1Char('_')))
        suffixes.append(code.section(QLatin1Char('_'), 0, 0));
    return suffixes;
}
