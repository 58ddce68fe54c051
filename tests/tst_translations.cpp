// SPDX-License-Identifier: MIT
// The program in every language: each text goes through the translations, the windows in each
// language show whole captions that overlap nothing new, and a language switched while running
// keeps the circuit as it was.
#include "testsupport.h"

#include "app/datafiles.h"
#include "app/language.h"
#include "circuit/announcer.h"
#include "circuit/boardtable.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"
#include "colour/colourmodel.h"
#include "help/help.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QTranslator>

namespace {

// Marks every text the translation files know, so that a text shown unmarked is one that never
// went through them.
class PseudoTranslator : public QTranslator {
public:
    PseudoTranslator()
    {
        for (const TsMessage& m : readTsFile(sourceTranslationFiles().value(0)))
            m_known.insert(key(m.context.toUtf8(), m.source.toUtf8()));
    }
    bool isEmpty() const override { return m_known.isEmpty(); }
    QString translate(
        const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (!m_known.contains(key(context, source)))
            return {};
        if (qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0)
            return QStringLiteral("LTR");
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }

private:
    static QByteArray key(const QByteArray& context, const QByteArray& source)
    {
        return context + '\x04' + source;
    }
    QSet<QByteArray> m_known;
};

bool isMarked(const QString& text)
{
    return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}

// The board's part names and values, the same in every language.
bool isPartName(const QString& text)
{
    static const QRegularExpression part(QStringLiteral(
        "^(P[\u2081\u2082\u2083]|\\d+ k?\u03a9|\\+5V|GND|S|8050|8550|\\d*|[0-9A-F]{2})$"));
    return part.match(text).hasMatch();
}

// The pot position nearest the start of a channel level.
int potFor(int level)
{
    for (int p = PotMin; p <= PotMax; ++p) {
        if (PotsToRGB(p, 0, 0).Level[0] == level)
            return p;
    }
    return -1;
}

} // namespace

class TestTranslations : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void desktopLanguage_data();
    void desktopLanguage();
    void caseChangesUnderATurkishLocale();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void captionsFitInEveryLanguage_data();
    void captionsFitInEveryLanguage();
    void helpAndBoxesInEveryLanguage_data();
    void helpAndBoxesInEveryLanguage();
    void switchedWhileRunningKeepsTheCircuit();
    void helpFileOfTheLanguage_data();
    void helpFileOfTheLanguage();

private:
    QMainWindow& window() const { return *circuitWindow(); }
    void addLanguageRows() const;
    // Every text of both windows a person sees or hears, with where it is.
    QList<QPair<QString, QString>> shownTexts() const;
    // The pairs of board controls whose areas meet, where at least one is a caption.
    QSet<QString> overlappingCaptions() const;
    // The captions of the board that do not fit their labels or the board.
    QStringList clippedCaptions() const;
};

void TestTranslations::init() { setUpWindowTest(); }

void TestTranslations::cleanup() { tearDownWindowTest(); }

void TestTranslations::addLanguageRows() const
{
    QTest::addColumn<QString>("language");
    for (const Language& language : programLanguages())
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

void TestTranslations::desktopLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const QStringList& ui, const char* expected) {
        QTest::newRow(name) << ui << QString::fromLatin1(expected);
    };
    row("German", { QStringLiteral("de") }, "de");
    row("Austrian German", { QStringLiteral("de-AT"), QStringLiteral("de") }, "de");
    row("Brazilian", { QStringLiteral("pt-BR") }, "pt_BR");
    row("Portuguese of Portugal", { QStringLiteral("pt-PT") }, "pt_BR");
    row("Chinese, simplified", { QStringLiteral("zh-Hans-CN") }, "zh_CN");
    row("Chinese, traditional", { QStringLiteral("zh-TW"), QStringLiteral("zh-Hant-TW") }, "en");
    row("Arabic before German", { QStringLiteral("ar"), QStringLiteral("de") }, "ar");
    row("unknown, then French", { QStringLiteral("xx-YY"), QStringLiteral("fr-CA") }, "fr");
    row("English before German", { QStringLiteral("en-GB"), QStringLiteral("de") }, "en");
    // Tags in capitals; under a Turkish locale a lower-case "I" must still be "i", not "ı".
    row("Italian in capitals", { QStringLiteral("IT-IT") }, "it");
    row("Turkish", { QStringLiteral("tr-TR") }, "tr");
    row("C locale", { QStringLiteral("C") }, "en");
    row("nothing", {}, "en");
}

void TestTranslations::desktopLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    QCOMPARE(languageFor(uiLanguages), expected);
}

void TestTranslations::caseChangesUnderATurkishLocale()
{
    // Where "I" lowers to "ı" and "i" raises to "İ", a case change in the locale's way would
    // lose Italian and name it "İtaliano".
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Under Wine the system's case mapping is the same in every locale.
    if (QLocale().toLower(QStringLiteral("IT")) != QStringLiteral("\u0131t")) {
        QLocale::setDefault(previous);
        QSKIP("this platform's Turkish locale changes case as every other does: nothing to check");
    }
    QCOMPARE(languageFor({ QStringLiteral("IT-IT") }), QStringLiteral("it"));
    QCOMPARE(languageFor({ QStringLiteral("TR") }), QStringLiteral("tr"));
    QStringList names;
    for (const Language& language : programLanguages())
        names.append(QString::fromUtf8(language.nativeName));
    QLocale::setDefault(previous);
    QVERIFY2(names.contains(QStringLiteral("Italiano")), qPrintable(names.join(u' ')));
    QVERIFY2(names.contains(QStringLiteral("T\u00fcrk\u00e7e")), qPrintable(names.join(u' ')));
}

QList<QPair<QString, QString>> TestTranslations::shownTexts() const
{
    QList<QPair<QString, QString>> texts;
    const auto add = [&texts](const QObject* where, const QString& what, const QString& text) {
        if (!text.isEmpty())
            texts.append({ where->objectName() + QLatin1Char(' ') + what, text });
    };
    for (QWidget* top :
        { static_cast<QWidget*>(circuitWindow()), static_cast<QWidget*>(m_windows.help.get()) }) {
        add(top, QStringLiteral("title"), top->windowTitle());
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.append(top);
        for (QWidget* widget : widgets) {
            // The announcer's name is the last message said, checked as it is said.
            if (qobject_cast<Announcer*>(widget))
                continue;
            add(widget, QStringLiteral("name"), widget->accessibleName());
            add(widget, QStringLiteral("description"), widget->accessibleDescription());
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->isVisible())
                add(widget, QStringLiteral("caption"), label->text());
            if (auto* button = qobject_cast<QPushButton*>(widget))
                add(widget, QStringLiteral("button"), button->text());
        }
        for (QAction* action : top->findChildren<QAction*>()) {
            // The languages are named in their own words, whatever the language in use.
            if (!action->objectName().startsWith(QLatin1String("mOptionsLanguage_")))
                add(action, QStringLiteral("item"), action->text());
        }
    }
    return texts;
}

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("installed before the windows") << false;
    QTest::newRow("installed while running") << true;
}

void TestTranslations::everyTextIsTranslated()
{
    QFETCH(bool, live);
    PseudoTranslator pseudo;
    QVERIFY(!pseudo.isEmpty());
    if (!live)
        QCoreApplication::installTranslator(&pseudo);
    m_windows = startZarnov();
    const CircuitControls& w = ui();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    if (live) {
        QCoreApplication::installTranslator(&pseudo);
        QCoreApplication::processEvents();
    }
    auto* announcer = w.window->findChild<Announcer*>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QStringList said;
    connect(announcer, &Announcer::announced, this, [&said](const QString& text) { said << text; });

    // Every kind of notification: the switch, the LED with and without a colour name, a pot,
    // each command that tells what it did, and the LED asked for.
    w.imSwitch->click();
    announcer->flush();
    w.mSimulationResetRed->trigger();
    announcer->flush();
    w.tbPot2->setValue(100);
    announcer->flush();
    w.tbPot1->setFocus();
    QTest::keyClick(w.window, Qt::Key_1, Qt::ControlModifier);
    announcer->flush();
    for (QAction* command : { w.mOptionsRGBHex, w.mOptionsNoBrightness, w.mOptionsLedAnode,
             w.window->findChild<QAction*>(QStringLiteral("mOptionsZoomOut")),
             w.window->findChild<QAction*>(QStringLiteral("mSimulationCopyPicture")) }) {
        command->trigger();
        announcer->flush();
    }
    QTest::keyClick(w.window, Qt::Key_L);
    announcer->flush();
    QCOMPARE(said.size(), 10);
    w.mSimulationResetRed->trigger();
    w.mHelpHelp->trigger();
    QVERIFY(fHelp->Memo1);

    QStringList forgotten;
    for (const auto& [where, text] : shownTexts()) {
        if (!isMarked(text) && !isPartName(text))
            forgotten.append(where + QStringLiteral(": ") + text);
    }
    for (const QString& text : std::as_const(said)) {
        if (!isMarked(text))
            forgotten.append(QStringLiteral("said: ") + text);
    }

    // The About box, and an error box.
    w.mHelpAbout->trigger();
    m_data->remove(QStringLiteral("power_supply2.jpg"));
    w.mOptionsLedAnode->trigger();
    QCOMPARE(m_capture->messages.size(), 2);
    for (const Message& message : std::as_const(m_capture->messages)) {
        if (!isMarked(message.caption))
            forgotten.append(QStringLiteral("box caption: ") + message.caption);
        for (const QString& line : message.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            if (!isMarked(line))
                forgotten.append(QStringLiteral("box text: ") + line);
        }
    }
    QCOMPARE(m_capture->messages.last().informativeText, m_data->path());
    QCoreApplication::removeTranslator(&pseudo);
    if (!forgotten.isEmpty())
        QFAIL(qPrintable(QStringLiteral("not translated:\n") + forgotten.join(QLatin1Char('\n'))));
}

QSet<QString> TestTranslations::overlappingCaptions() const
{
    const QWidget* board = window().centralWidget();
    QList<const QWidget*> controls;
    for (const BoardControl& c : BoardControls) {
        if (c.kind == BoardKind::Board)
            continue;
        const auto* widget = board->findChild<QWidget*>(QLatin1String(c.name));
        if (widget && widget->isVisible())
            controls.append(widget);
    }
    QSet<QString> pairs;
    for (const QWidget* a : controls) {
        if (!qobject_cast<const QLabel*>(a))
            continue;
        for (const QWidget* b : controls) {
            if (a != b && a->geometry().intersects(b->geometry()))
                pairs.insert(a->objectName() + QLatin1Char('/') + b->objectName());
        }
    }
    return pairs;
}

QStringList TestTranslations::clippedCaptions() const
{
    QStringList clipped;
    const QWidget* board = window().centralWidget();
    for (const QLabel* label : board->findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        const QFontMetrics metrics = label->fontMetrics();
        if (metrics.horizontalAdvance(label->text()) > label->width()
            || metrics.height() > label->height() || !board->rect().contains(label->geometry()))
            clipped.append(label->objectName() + QStringLiteral(": ") + label->text());
    }
    return clipped;
}

void TestTranslations::captionsFitInEveryLanguage_data() { addLanguageRows(); }

void TestTranslations::captionsFitInEveryLanguage()
{
    QFETCH(QString, language);
    m_windows = startZarnov();
    const CircuitControls& w = ui();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));

    // Each state that changes a caption: the LED types, the switch, every named colour.
    struct State {
        QString name;
        std::function<void()> enter;
    };
    QList<State> states = {
        { QStringLiteral("at start"), [] {} },
        { QStringLiteral("common anode"), [&w] { w.mOptionsLedAnode->trigger(); } },
        { QStringLiteral("common cathode"), [&w] { w.mOptionsLedCathode->trigger(); } },
    };
    for (std::size_t row = 0; row < ColorCodes.size(); ++row) {
        const QString code = QString::fromLatin1(ColorCodes[row]);
        states.append({ QString::fromLatin1(ColorNames[row]), [&w, code] {
                           if (!w.switchClosed())
                               w.imSwitch->click();
                           w.tbPot1->setValue(potFor(code.mid(1, 2).toInt(nullptr, 16)));
                           w.tbPot2->setValue(potFor(code.mid(3, 2).toInt(nullptr, 16)));
                           w.tbPot3->setValue(potFor(code.mid(5, 2).toInt(nullptr, 16)));
                       } });
    }

    // English is the measure: a translation may meet nothing the English caption does not.
    QList<QSet<QString>> english;
    for (const State& state : std::as_const(states)) {
        state.enter();
        english.append(overlappingCaptions());
        QVERIFY2(clippedCaptions().isEmpty(), qPrintable(clippedCaptions().join(u'\n')));
    }
    w.mSimulationResetAllOff->trigger();
    setLanguage(language);
    QCoreApplication::processEvents();
    for (qsizetype i = 0; i < states.size(); ++i) {
        states[i].enter();
        QVERIFY(w.laLedColor->isVisible());
        const QString where = language + QStringLiteral(", ") + states[i].name;
        QVERIFY2(clippedCaptions().isEmpty(),
            qPrintable(where + QStringLiteral(": ") + clippedCaptions().join(u'\n')));
        const QSet<QString> added = overlappingCaptions() - english[i];
        QVERIFY2(added.isEmpty(),
            qPrintable(
                where + QStringLiteral(": ") + QStringList(added.begin(), added.end()).join(u' ')));
    }
    QVERIFY(m_capture->messages.isEmpty());
}

void TestTranslations::helpAndBoxesInEveryLanguage_data() { addLanguageRows(); }

void TestTranslations::helpAndBoxesInEveryLanguage()
{
    QFETCH(QString, language);
    // A help text of one short line that begins with a Latin word.
    const QStringList suffixes = languageFileSuffixes(language);
    const QString helpFile = suffixes.isEmpty()
        ? QStringLiteral("help.txt")
        : QStringLiteral("help.%1.txt").arg(suffixes.first());
    m_data->write(helpFile, "Zarnov 1.0");
    setLanguage(language);
    m_windows = startZarnov();
    const bool rightToLeft = language == QLatin1String("ar");
    QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The schematic is never mirrored; the heading above it starts where the reader starts.
    QCOMPARE(window().centralWidget()->layoutDirection(), Qt::LeftToRight);
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    const auto* heading = window().findChild<QLabel*>(QStringLiteral("StaticText1"));
    if (rightToLeft)
        QCOMPARE(heading->geometry().right() + 1, scale().dp(1212 - 10));
    else
        QCOMPARE(heading->x(), scale().dp(10));

    ui().mHelpHelp->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(fHelp));
    // The text starts where its readers start a line, Latin word or not: the ink of the line
    // lies against the left edge, or against the right edge right to left.
    QWidget* page = fHelp->Memo1->viewport();
    const QImage text = page->grab().toImage();
    const QColor paper = text.pixelColor(text.width() - 1, text.height() - 1);
    int leftmost = text.width();
    int rightmost = -1;
    for (int y = 0; y < text.height() / 4; ++y) {
        for (int x = 0; x < text.width(); ++x) {
            if (text.pixelColor(x, y) != paper) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
    }
    QVERIFY(rightmost >= 0);
    const int margin = text.width() / 10;
    QVERIFY2(rightToLeft ? rightmost >= text.width() - margin && leftmost > text.width() / 2
                         : leftmost < margin && rightmost < text.width() / 2,
        qPrintable(QStringLiteral("ink from %1 to %2 of %3")
                       .arg(leftmost)
                       .arg(rightmost)
                       .arg(text.width())));
    QPushButton* close = fHelp->btClose;
    // The style's own minimum width aside, the text and the button's margins fit.
    const int needed = close->fontMetrics().horizontalAdvance(close->text())
        + 2 * close->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, close);
    QVERIFY2(needed <= close->width(),
        qPrintable(
            QStringLiteral("%1: %2 > %3").arg(close->text()).arg(needed).arg(close->width())));
    QVERIFY(fHelp->rect().contains(close->geometry()));
    // At the bottom corner where the text ends: right, or left when right to left.
    QCOMPARE(close->geometry().center().x() < fHelp->width() / 2, rightToLeft);

    // The longest error box and the About box show their whole texts.
    m_data->write(helpFile, QByteArray(MaxTextLineLength + 1, 'x'));
    guarded([] { fHelp->FormCreate(); });
    ui().mHelpAbout->trigger();
    QCOMPARE(m_capture->messages.size(), 2);
    for (const Message& message : std::as_const(m_capture->messages)) {
        const auto box = createMessageBox(message);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QCOMPARE(box->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            const bool whole = label->wordWrap()
                ? label->height() >= label->heightForWidth(label->width())
                : label->width() >= label->sizeHint().width();
            QVERIFY2(whole, qPrintable(label->text()));
        }
    }
}

void TestTranslations::switchedWhileRunningKeepsTheCircuit()
{
    m_data->write(QStringLiteral("help.fr.txt"),
        "Aide en fran\xc3\xa7"
        "ais");
    m_windows = startZarnov();
    const CircuitControls& w = ui();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    w.mHelpHelp->trigger();
    const QString englishHelp = fHelp->Memo1->toPlainText();
    w.mOptionsLedAnode->trigger();
    w.imSwitch->click();
    w.tbPot1->setValue(3000);
    w.tbPot3->setValue(10000);
    w.mOptionsRGBHex->trigger();
    auto* announcer = w.window->findChild<Announcer*>(QStringLiteral("announcer"));
    announcer->flush();
    QSignalSpy said(announcer, &Announcer::announced);

    const auto circuit = [&w] {
        return QStringList { QString::number(w.tbPot1->value()), QString::number(w.tbPot2->value()),
            QString::number(w.tbPot3->value()),
            w.switchClosed() ? QStringLiteral("closed") : QString(), w.ledType(), w.edRed->text(),
            w.edGreen->text(), w.edBlue->text(), w.shLed->brushColor().name(),
            QString::number(w.imSwitch->y()),
            w.mOptionsLedAnode->isChecked() ? QStringLiteral("anode") : QString(),
            w.mOptionsRGBHex->isChecked() ? QStringLiteral("hex") : QString(),
            w.laLedColor->isVisible() ? QStringLiteral("label") : QString(), w.laT1->text() };
    };
    const QStringList before = circuit();
    const QList<QPair<QString, QString>> englishTexts = shownTexts();

    QAction* french = w.window->findChild<QAction*>(QStringLiteral("mOptionsLanguage_fr"));
    QVERIFY(french);
    french->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(currentLanguage(), QStringLiteral("fr"));
    QVERIFY(french->isChecked());
    QCOMPARE(w.mOptionsLedAnode->text(), QStringLiteral("Anode commune"));
    QCOMPARE(w.laLed->text(), QStringLiteral("LED RVB \u00e0 anode commune"));
    QCOMPARE(w.imSwitch->accessibleDescription(),
        QStringLiteral("ferm\u00e9, rouge 76, vert 0, bleu 255"));
    QCOMPARE(fHelp->btClose->text(), QStringLiteral("Fermer"));
    QCOMPARE(fHelp->Memo1->toPlainText(), QStringLiteral("Aide en fran\u00e7ais"));
    QCOMPARE(circuit(), before);

    // Right to left and back: the windows mirror, the board never.
    const QRect boardPlace = w.laLed->geometry();
    w.window->findChild<QAction*>(QStringLiteral("mOptionsLanguage_ar"))->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(w.window->centralWidget()->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(w.laLed->geometry().topLeft(), boardPlace.topLeft());
    QVERIFY(fHelp->btClose->geometry().center().x() < fHelp->width() / 2);
    const auto* heading = w.window->findChild<QLabel*>(QStringLiteral("StaticText1"));
    QVERIFY(heading->geometry().center().x() > w.window->centralWidget()->width() / 2);
    QCOMPARE(circuit(), before);

    w.window->findChild<QAction*>(QStringLiteral("mOptionsLanguage_en"))->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(fHelp->btClose->geometry().center().x() > fHelp->width() / 2);
    QCOMPARE(heading->x(), scale().dp(10));
    QCOMPARE(circuit(), before);
    QCOMPARE(shownTexts(), englishTexts);
    QCOMPARE(fHelp->Memo1->toPlainText(), englishHelp);
    // A switch of the words is no news of the circuit.
    QVERIFY(!announcer->isPending());
    QCOMPARE(said.size(), 0);
    QVERIFY(m_capture->messages.isEmpty());
}

void TestTranslations::helpFileOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("shown"); // the file whose text shows, empty for none
    QTest::addColumn<QString>("error"); // a text the error box holds, empty for no box
    const QString de = QStringLiteral("help.de.txt");
    const QString pt = QStringLiteral("help.pt.txt");
    const QString ptBR = QStringLiteral("help.pt_BR.txt");
    const QString en = QStringLiteral("help.txt");
    QTest::newRow("its own") << "de" << QStringList { de } << de << QString();
    QTest::newRow("the country's first")
        << "pt_BR" << QStringList { pt, ptBR } << ptBR << QString();
    QTest::newRow("the language's next") << "pt_BR" << QStringList { pt } << pt << QString();
    QTest::newRow("none: English, no box") << "es" << QStringList { de } << en << QString();
    QTest::newRow("another's is not used") << "fr" << QStringList { de, pt } << en << QString();
    QTest::newRow("English ignores others") << "en" << QStringList { de } << en << QString();
    QTest::newRow("broken: a box") << "de" << QStringList { QStringLiteral("dir:help.de.txt") }
                                   << QString() << QStringLiteral("help.de.txt");
    QTest::newRow("too long a line") << "de" << QStringList { QStringLiteral("long:help.de.txt") }
                                     << QString() << QStringLiteral("help.de.txt");
}

void TestTranslations::helpFileOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, files);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    for (const QString& file : files) {
        if (file.startsWith(QLatin1String("dir:")))
            m_data->makeDirectory(file.mid(4));
        else if (file.startsWith(QLatin1String("long:")))
            m_data->write(file.mid(5), QByteArray(MaxTextLineLength + 1, 'x'));
        else
            m_data->write(file, "the text of " + file.toUtf8());
    }
    setLanguage(language);
    m_windows = startZarnov();
    ui().mHelpHelp->trigger();
    if (error.isEmpty()) {
        QVERIFY(m_capture->messages.isEmpty());
    } else {
        QCOMPARE(m_capture->errors().size(), 1);
        QVERIFY2(m_capture->errors().constFirst().contains(error),
            qPrintable(m_capture->errors().constFirst()));
        QCOMPARE(m_capture->messages.constFirst().informativeText, m_data->path());
    }
    if (shown == QLatin1String("help.txt"))
        QVERIFY(fHelp->Memo1->toPlainText().size() > 1000);
    else if (!shown.isEmpty())
        QCOMPARE(fHelp->Memo1->toPlainText(), QStringLiteral("the text of ") + shown);
    else
        QVERIFY(fHelp->Memo1->toPlainText().isEmpty());
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
