// SPDX-License-Identifier: MIT
// Each help text against the program in its own language: every menu path it names is a path of
// the real menu bar, every item its list of the menus names is an item of that menu, every text
// it quotes is one the program shows or says (a colour name as the LED label shows it, a label,
// a notification, a menu item, Undo and Redo as they name a step), and it quotes with the marks
// the translation quotes with; its keys are the menus' own, its lines keep the language's
// typography, and right to left every Latin run of it and of the program reads as written.
#include "testsupport.h"

#include "app/datafiles.h"
#include "app/language.h"
#include "circuit/announcer.h"
#include "circuit/circuithistory.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"
#include "colour/colourmodel.h"
#include "help/help.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QSlider>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Letters of the scripts written without spaces between words, and their punctuation.
bool unspaced(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30ff) || (u >= 0x3400 && u <= 0x9fff)
        || (u >= 0xff00 && u <= 0xffef);
}

// The help file breaks its lines where they wrap: a break with the indent after it stands for one
// space, or for none beside a letter of a script written without spaces.
QString unwrapped(const QString& text)
{
    QString joined;
    for (qsizetype i = 0; i < text.size();) {
        if (!text.at(i).isSpace()) {
            joined += text.at(i++);
            continue;
        }
        qsizetype end = i;
        bool lineBreak = false;
        while (end < text.size() && text.at(end).isSpace())
            lineBreak |= text.at(end++) == QLatin1Char('\n');
        if (!lineBreak)
            joined += text.mid(i, end - i);
        else if (joined.isEmpty() || end == text.size()
            || !(unspaced(joined.back()) || unspaced(text.at(end))))
            joined += QLatin1Char(' ');
        i = end;
    }
    return joined;
}

// A text as a reader sees it: without the invisible marks that set the direction of a run.
QString withoutDirectionMarks(QString text)
{
    static const QRegularExpression marks(QStringLiteral("[\u200e\u200f\u061c\u2066-\u2069]"));
    return text.remove(marks);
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

QString around(const QString& text, qsizetype at, qsizetype length)
{
    const qsizetype from = std::max<qsizetype>(0, at - 30);
    return QStringLiteral("…") + text.mid(from, at - from + length + 30) + QStringLiteral("…");
}

bool isDirectionMark(QChar c)
{
    return c == u'\u200e' || c == u'\u200f' || c == u'\u061c' || (c >= u'\u2066' && c <= u'\u2069');
}

// A line laid out right to left, as the help window and the boxes lay out a line of a language
// written right to left.
class RightToLeftLine {
public:
    RightToLeftLine(const QString& text, const QFont& font)
        : m_text(text)
        , m_layout(text, font)
    {
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        m_line.setLineWidth(1e6);
        m_layout.endLayout();
    }

    // Where the glyphs of each character of text[from, to) begin on screen, in the text's order;
    // spaces and direction marks, which draw nothing, left out.
    QList<qreal> lefts(qsizetype from, qsizetype to) const
    {
        QList<qreal> xs;
        for (qsizetype at = from; at < to; ++at) {
            if (m_text.at(at).isSpace() || isDirectionMark(m_text.at(at)))
                continue;
            const QList<QGlyphRun> runs = m_line.glyphRuns(int(at), 1);
            if (runs.isEmpty())
                continue;
            qreal x = 1e9;
            for (const QGlyphRun& run : runs) {
                for (const QPointF& p : run.positions())
                    x = std::min(x, p.x());
            }
            xs.append(x);
        }
        return xs;
    }

    // Whether text[from, to) reads on screen as it is written: each glyph to the right of the
    // one before.
    bool readsAsWritten(qsizetype from, qsizetype to) const
    {
        const QList<qreal> xs = lefts(from, to);
        return std::adjacent_find(xs.begin(), xs.end(), std::greater_equal<qreal>()) == xs.end();
    }

private:
    QString m_text;
    QTextLayout m_layout;
    QTextLine m_line;
};

// Where a run of Latin letters, digits, units or keys ("+5V", "10 kΩ", "Ctrl++", a folder)
// stands in a right-to-left line, it must read on screen as it is written: each of its glyphs to
// the right of the one before. Runs with no letter of the line's own script between them are a
// list ("P1، P2، P3") and read right to left as the line does: each to the left of the one before.
// The runs of the line that do not, and the lists, are returned.
QStringList runsNotAsWritten(const QString& line, const QFont& font)
{
    const auto inRun = [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Latin || script == QChar::Script_Greek
            || (c >= u'0' && c <= u'9') || (c >= u'\u2080' && c <= u'\u2089')
            || QStringView(u" +-\u2212\u00d7=\u2248/.,%()'_<>\u00b0\u00b5").contains(c);
    };
    const auto rightToLeft
        = [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; };
    const RightToLeftLine laidOut(line, font);

    QStringList faults;
    struct Run {
        qsizetype from = 0;
        qsizetype to = 0;
        qreal left = 0;
        qreal right = 0;
    };
    std::optional<Run> previous;
    qsizetype i = 0;
    while (i < line.size()) {
        if (!inRun(line.at(i))) {
            ++i;
            continue;
        }
        // A run ends at a letter of another script, at two spaces between columns, and at a
        // bracket's outer side: "80 (8 × 16 = 128)" is a number and a remark on it.
        qsizetype from = i;
        const auto ends = [&line](qsizetype at) {
            const QChar next = at + 1 < line.size() ? line.at(at + 1) : QChar();
            const QChar before = at > 0 ? line.at(at - 1) : QChar();
            return (line.at(at) == u' ' && (next == u' ' || next == u'('))
                || (line.at(at) == u' ' && before == u')');
        };
        while (i < line.size() && (inRun(line.at(i)) || isDirectionMark(line.at(i))) && !ends(i))
            ++i;
        if (i == from) {
            ++i;
            continue;
        }
        qsizetype to = i;
        // The sentence's own punctuation and brackets around the run belong to the line.
        const QStringView edge(u" .,:;()");
        while (from < to && (edge.contains(line.at(from)) || isDirectionMark(line.at(from))))
            ++from;
        while (to > from && (edge.contains(line.at(to - 1)) || isDirectionMark(line.at(to - 1))))
            --to;
        // A line of dashes reads the same either way; a run that opens or closes with an
        // operator ("× 255 / 10000") goes on a formula written in the line's own words and runs
        // with them.
        const QStringView span = QStringView(line).mid(from, to - from).trimmed();
        const QStringView operators(u"\u00d7=\u2248/+-\u2212<>");
        if (std::none_of(span.begin(), span.end(), [](QChar c) { return c.isLetterOrNumber(); })
            || (span.size() > 1 && operators.contains(span.front()) && span.at(1) == u' ')
            || (span.size() > 1 && operators.contains(span.back())
                && span.at(span.size() - 2) == u' '))
            continue;
        const QList<qreal> xs = laidOut.lefts(from, to);
        if (xs.isEmpty())
            continue;
        const Run run { from, to, *std::min_element(xs.begin(), xs.end()),
            *std::max_element(xs.begin(), xs.end()) };
        const QStringView between
            = previous ? QStringView(line).mid(previous->to, from - previous->to) : QStringView();
        // Two runs inside one left-to-right isolate read left to right, as a whole.
        const QStringView before = QStringView(line).left(previous ? previous->from : 0);
        const bool oneIsolate = before.count(u'\u2066') > before.count(u'\u2069')
            && !between.contains(u'\u2066') && !between.contains(u'\u2069');
        if (!laidOut.readsAsWritten(from, to))
            faults.append(line.mid(from, to - from));
        else if (previous && !oneIsolate
            && std::none_of(between.begin(), between.end(), rightToLeft)
            && run.right >= previous->left)
            faults.append(line.mid(previous->from, to - previous->from));
        previous = run;
    }
    return faults;
}

} // namespace

class TestHelpTexts : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpTextMatchesTheProgram_data();
    void helpTextMatchesTheProgram();
    void helpShortcutsAreTheMenus_data();
    void helpShortcutsAreTheMenus();
    void shortWordsKeptWithTheNext_data();
    void shortWordsKeptWithTheNext();
    void runsReadAsWritten_data();
    void runsReadAsWritten();
    void rightToLeftReadsAsWritten_data();
    void rightToLeftReadsAsWritten();

private:
    QMainWindow& window() const { return *circuitWindow(); }
    // Every path of the menu bar from a menu's title down to each item and submenu.
    QList<QStringList> menuPaths() const;
    // Every text of the program in the language in use, as it shows or says it, the menu bar's
    // paths among them.
    QSet<QString> programTexts(const QList<QStringList>& menu);
};

void TestHelpTexts::init()
{
    setUpWindowTest(false);
    // The pictures and every help text, each language's beside the English one.
    QStringList files { QStringLiteral("power_supply.jpg"), QStringLiteral("power_supply2.jpg") };
    files += QDir(QStringLiteral(ZARNOV_DATA_DIR))
                 .entryList({ QStringLiteral("help*.txt") }, QDir::Files);
    m_data = std::make_unique<DataDirectory>(files);
}

void TestHelpTexts::cleanup() { tearDownWindowTest(); }

QList<QStringList> TestHelpTexts::menuPaths() const
{
    QList<QStringList> paths;
    std::function<void(const QMenu*, const QStringList&)> walk
        = [&](const QMenu* menu, const QStringList& path) {
              paths.append(path);
              for (const QAction* action : menu->actions()) {
                  if (action->isSeparator())
                      continue;
                  if (action->menu())
                      walk(action->menu(),
                          path + QStringList { withoutDirectionMarks(action->menu()->title()) });
                  else
                      paths.append(path + QStringList { withoutDirectionMarks(action->text()) });
              }
          };
    for (const QAction* top : window().menuBar()->actions())
        walk(top->menu(), { withoutDirectionMarks(top->menu()->title()) });
    return paths;
}

QSet<QString> TestHelpTexts::programTexts(const QList<QStringList>& menu)
{
    const CircuitControls& w = ui();
    QSet<QString> texts;
    const auto add = [&texts](const QString& text) {
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
            if (!line.trimmed().isEmpty())
                texts.insert(withoutDirectionMarks(line.trimmed()));
    };
    for (const QStringList& path : menu) {
        add(path.last());
        add(path.join(QStringLiteral(" > ")));
    }
    for (QWidget* top : { static_cast<QWidget*>(w.window), static_cast<QWidget*>(fHelp) }) {
        add(top->windowTitle());
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.append(top);
        for (QWidget* widget : std::as_const(widgets)) {
            add(widget->accessibleName());
            add(widget->accessibleDescription());
            if (auto* label = qobject_cast<QLabel*>(widget))
                add(label->text());
            if (auto* button = qobject_cast<QPushButton*>(widget))
                add(button->text());
        }
    }

    // What a screen reader is told of each command, said with a pot in focus, where the
    // notification is the command's news alone; each preset from all pots at 0.
    auto* announcer = w.window->findChild<Announcer*>(QStringLiteral("announcer"));
    QStringList said;
    connect(announcer, &Announcer::announced, this, [&said](const QString& text) { said << text; });
    w.tbPot1->setFocus();
    const auto command = [announcer](QAction* action) {
        action->trigger();
        announcer->flush();
    };
    for (QAction* preset : { w.mSimulationResetAllOff, w.mSimulationResetAllOn,
             w.mSimulationResetRed, w.mSimulationResetGreen, w.mSimulationResetBlue }) {
        command(w.mSimulationResetAllOff);
        command(preset);
    }
    for (QAction* option : { w.mOptionsLedAnode, w.mOptionsLedCathode, w.mOptionsRGBHex,
             w.mOptionsRGBDec, w.mOptionsNoBrightness, w.mOptionsNoBrightness,
             w.window->findChild<QAction*>(QStringLiteral("mSimulationCopyPicture")) })
        command(option);
    // The pot that has the focus says its position, and L the whole circuit.
    QTest::keyClick(w.window, Qt::Key_1, Qt::ControlModifier);
    announcer->flush();
    QTest::keyClick(w.window, Qt::Key_L);
    announcer->flush();
    // Undo and Redo name their step, and a reader hears what was undone, then the circuit: Common
    // anode after "Reset red" with the switch closed, taken back and done again. Then every step
    // back to the start and forward again, each item read before it runs, and last as it reads
    // with nothing to take back or do again.
    auto* undo = w.window->findChild<QAction*>(QStringLiteral("mSimulationUndo"));
    auto* redo = w.window->findChild<QAction*>(QStringLiteral("mSimulationRedo"));
    command(w.mSimulationResetRed);
    if (!w.switchClosed())
        w.imSwitch->click();
    command(w.mOptionsLedAnode);
    for (QAction* step : { undo, redo }) {
        add(step->text());
        command(step);
    }
    for (QAction* step : { undo, redo }) {
        for (int kept = 0; step->isEnabled() && kept < CircuitHistory::Limit; ++kept) {
            add(step->text());
            command(step);
        }
        add(step->text());
    }
    // Full screen on and off, each said with the zoom it gives.
    auto* fullScreen = w.window->findChild<QAction*>(QStringLiteral("mOptionsFullScreen"));
    command(fullScreen);
    command(fullScreen);
    disconnect(announcer, nullptr, this, nullptr);
    for (const QString& text : std::as_const(said))
        add(text);

    // The LED label off and in every named colour, each name alone and the label's words before
    // the name.
    add(w.laLedColor->text());
    w.imSwitch->click();
    for (std::size_t row = 0; row < ColorCodes.size(); ++row) {
        const QString code = QString::fromLatin1(ColorCodes[row]);
        w.tbPot1->setValue(potFor(code.mid(1, 2).toInt(nullptr, 16)));
        w.tbPot2->setValue(potFor(code.mid(3, 2).toInt(nullptr, 16)));
        w.tbPot3->setValue(potFor(code.mid(5, 2).toInt(nullptr, 16)));
        const QString name = QCoreApplication::translate("Colour", ColorNames[row]);
        const QString label = w.laLedColor->text();
        if (!label.contains(name))
            qWarning("the LED label \"%s\" does not show the name \"%s\"", qPrintable(label),
                qPrintable(name));
        add(label);
        add(name);
        add(QString(label).replace(name, QString()));
    }
    add(w.shLed->accessibleDescription());
    w.imSwitch->click();
    add(w.shLed->accessibleDescription());

    w.mHelpAbout->trigger();
    for (const Message& message : std::as_const(m_capture->messages)) {
        add(message.caption);
        add(message.text);
    }
    return texts;
}

void TestHelpTexts::helpTextMatchesTheProgram_data()
{
    QTest::addColumn<QString>("language");
    for (const Language& language : programLanguages())
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

void TestHelpTexts::helpTextMatchesTheProgram()
{
    QFETCH(QString, language);
    setLanguage(language);
    // Each language speaks to its readers in a help text of its own.
    if (language != QLatin1String("en"))
        QVERIFY2(helpFileName(language) != QLatin1String("help.txt"),
            qPrintable(QStringLiteral("no help text for ") + language));
    m_windows = startZarnovPastFirstFrame();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    ui().mHelpHelp->trigger();
    QVERIFY(fHelp->Memo1);
    const QString help = fHelp->Memo1->toPlainText();
    // Closed again, so that the keys below go to the circuit window, where a window system hands
    // the shown help window the focus.
    ui().mHelpHelp->trigger();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QVERIFY(help.size() > 1000);
    const QString text = withoutDirectionMarks(unwrapped(help));
    QStringList faults;

    // The program's own quotation marks, as its translation quotes the program's name.
    const QString about = QCoreApplication::translate("TfZarnov", "About \"Zarnov\"");
    const qsizetype name = about.indexOf(QLatin1String("Zarnov"));
    QVERIFY2(name > 0, qPrintable(about));
    const QString opening = about.left(name).trimmed().right(1);
    const QString closing = about.mid(name + 6).trimmed().left(1);
    QVERIFY2(!opening.isEmpty() && !closing.isEmpty() && !opening.at(0).isLetterOrNumber(),
        qPrintable(QStringLiteral("no quotation marks around the name in ") + about));
    if (opening != QLatin1String("\"") && help.contains(QLatin1Char('"')))
        faults.append(QStringLiteral("quotes with \" where the program quotes with %1%2")
                          .arg(opening, closing));

    // The menu bar as the program starts, before a step gives Undo and Redo a name.
    const QList<QStringList> menuBar = menuPaths();
    const QSet<QString> program = programTexts(menuBar);
    // An apostrophe as the program writes it.
    const auto writes = [&program](QChar c) {
        return std::any_of(
            program.begin(), program.end(), [c](const QString& t) { return t.contains(c); });
    };
    if (writes(QChar(0x2019)) && !writes(QLatin1Char('\'')) && help.contains(QLatin1Char('\'')))
        faults.append(QStringLiteral("writes ' where the program writes \u2019"));

    // The space before a colon, a semicolon, an exclamation or a question mark is one the
    // program puts there: none, an ordinary one, or the no-break ones of French.
    const auto spaceBefore = [](const QString& t, qsizetype at) {
        const QChar c = at > 0 ? t.at(at - 1) : QChar();
        return c == u' ' || c == u'\u00a0' || c == u'\u202f' ? c : QChar();
    };
    for (const QChar mark : { u':', u';', u'!', u'?' }) {
        QSet<QChar> programSpaces;
        for (const QString& t : program) {
            for (qsizetype at = t.indexOf(mark); at >= 0; at = t.indexOf(mark, at + 1))
                programSpaces.insert(spaceBefore(t, at));
        }
        if (programSpaces.isEmpty())
            continue;
        for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + 1)) {
            if (!programSpaces.contains(spaceBefore(text, at))) {
                faults.append(
                    QStringLiteral("a space before %1 the program does not write: ").arg(mark)
                    + around(text, at, 1));
                break;
            }
        }
    }

    // Every quoted text is the program's.
    for (qsizetype at = text.indexOf(opening); at >= 0; at = text.indexOf(opening, at + 1)) {
        const qsizetype end = text.indexOf(closing, at + 1);
        if (end < 0) {
            faults.append(QStringLiteral("a quotation that never ends: ") + around(text, at, 1));
            break;
        }
        const QString quoted = text.mid(at + 1, end - at - 1).trimmed();
        if (!program.contains(quoted))
            faults.append(QStringLiteral("quotes a text the program does not show or say: ")
                + opening + quoted + closing);
        at = end;
    }

    // Every " > " is part of a path of the real menu bar, named as it is there.
    const QString separator = QStringLiteral(" > ");
    QSet<qsizetype> covered;
    for (const QStringList& path : menuBar) {
        if (path.size() < 2)
            continue;
        const QString named = path.join(separator);
        for (qsizetype at = text.indexOf(named); at >= 0; at = text.indexOf(named, at + 1)) {
            for (qsizetype s = text.indexOf(separator, at); s >= 0 && s < at + named.size();
                 s = text.indexOf(separator, s + 1))
                covered.insert(s);
        }
    }
    for (qsizetype s = text.indexOf(separator); s >= 0; s = text.indexOf(separator, s + 1)) {
        if (!covered.contains(s))
            faults.append(QStringLiteral("names a menu path the menu bar does not have: ")
                + around(text, s, separator.size()));
    }

    // The list of the menus: each menu's title at the start of a line, its items under it, each
    // item's caption before two spaces or a colon.
    QHash<QString, QSet<QString>> items;
    for (const QStringList& path : menuBar) {
        if (path.size() == 2)
            items[path.first()].insert(path.last());
    }
    const QStringList lines = withoutDirectionMarks(help).split(QLatin1Char('\n'));
    const QRegularExpression underline(QStringLiteral("^[-=]{3,}\\s*$"));
    const QRegularExpression itemLine(QStringLiteral("^  (?:- )?(\\S.*?)(?:  |:|\uff1a)"));
    bool inMenus = false;
    QString menu;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i);
        if (i + 1 < lines.size() && underline.match(lines.at(i + 1)).hasMatch()) {
            inMenus = false;
            for (qsizetype j = i + 2; j < lines.size() && !underline.match(lines.at(j)).hasMatch();
                 ++j)
                inMenus |= items.contains(lines.at(j).trimmed()) && !lines.at(j).startsWith(u' ');
            ++i;
            continue;
        }
        if (!inMenus || line.trimmed().isEmpty())
            continue;
        if (!line.startsWith(u' ')) {
            menu = line.trimmed();
            if (!items.contains(menu))
                faults.append(QStringLiteral("lists a menu the menu bar does not have: ") + menu);
            continue;
        }
        const QRegularExpressionMatch item = itemLine.match(line);
        if (item.hasMatch() && !line.startsWith(QLatin1String("   "))
            && !items.value(menu).contains(item.captured(1).trimmed()))
            faults.append(QStringLiteral("lists an item the menu %1 does not have: %2")
                              .arg(menu, item.captured(1).trimmed()));
    }

    if (!faults.isEmpty())
        QFAIL(qPrintable(language + QStringLiteral(":\n") + faults.join(u'\n')));
}

void TestHelpTexts::helpShortcutsAreTheMenus_data() { helpTextMatchesTheProgram_data(); }

void TestHelpTexts::helpShortcutsAreTheMenus()
{
    QFETCH(QString, language);
    setLanguage(language);
    m_windows = startZarnovPastFirstFrame();
    ui().mHelpHelp->trigger();
    QVERIFY(fHelp->Memo1);
    // The keys as the program names them: the menu items' shortcuts, the windows' own keys, and
    // Shift+Tab, which goes back along the focus chain.
    QSet<QString> shown {
        QKeySequence(Qt::SHIFT | Qt::Key_Tab).toString(QKeySequence::NativeText)
    };
    for (QWidget* top : { static_cast<QWidget*>(&window()), static_cast<QWidget*>(fHelp) }) {
        for (const QAction* action : top->findChildren<QAction*>()) {
            for (const QKeySequence& keys : action->shortcuts())
                shown.insert(keys.toString(QKeySequence::NativeText));
        }
        for (const QShortcut* shortcut : top->findChildren<QShortcut*>())
            shown.insert(shortcut->key().toString(QKeySequence::NativeText));
    }
    // A key pressed with others, as the help writes it: "Strg+Umschalt+Z", "Ctrl++", "Ctrl+-".
    static const QRegularExpression combination(
        QStringLiteral("(?<![\\p{Latin}\\p{Cyrillic}\\d])[\\p{Latin}\\p{Cyrillic}]+"
                       "(?:\\+(?:[\\p{Latin}\\p{Cyrillic}\\d]+|\\+|-))+"));
    QStringList faults;
    const QString help = withoutDirectionMarks(fHelp->Memo1->toPlainText());
    for (const QRegularExpressionMatch& match : combination.globalMatch(help)) {
        if (!shown.contains(match.captured()))
            faults.append(match.captured());
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(),
        qPrintable(language + QStringLiteral(": keys the menus name otherwise: ")
            + faults.join(QStringLiteral(", ")) + QStringLiteral("; the menus name ")
            + QStringList(shown.begin(), shown.end()).join(QStringLiteral(", "))));
}

void TestHelpTexts::shortWordsKeptWithTheNext_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words");
    // Polish typography never leaves a one-letter conjunction or preposition at a line's end.
    QTest::newRow("pl") << QStringLiteral("pl")
                        << QStringList { QStringLiteral("a"), QStringLiteral("i"),
                               QStringLiteral("o"), QStringLiteral("u"), QStringLiteral("w"),
                               QStringLiteral("z") };
}

void TestHelpTexts::shortWordsKeptWithTheNext()
{
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    QFile file(QDir(QStringLiteral(ZARNOV_DATA_DIR)).filePath(helpFileName(language)));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QStringList faults;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A no-break space joins a word to the next, so only an ordinary space ends one here.
        const QString line = lines.at(i).trimmed();
        if (words.contains(line.mid(line.lastIndexOf(u' ') + 1), Qt::CaseInsensitive))
            faults.append(QStringLiteral("line %1: %2").arg(i + 1).arg(line));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestHelpTexts::runsReadAsWritten_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("notAsWritten");
    const QString lri(QChar(0x2066));
    const QString pdi(QChar(0x2069));
    QTest::newRow("a supply label")
        << QStringLiteral("الخط العلوي هو +5V والسفلي") << QStringList { QStringLiteral("+5V") };
    QTest::newRow("a supply label, isolated")
        << QStringLiteral("الخط العلوي هو %1+5V%2 والسفلي").arg(lri, pdi) << QStringList();
    QTest::newRow("a value and its unit")
        << QStringLiteral("مقاومة قيمتها 10 kΩ موصولة") << QStringList { QStringLiteral("10 kΩ") };
    QTest::newRow("a value and its unit, isolated") << QStringLiteral("مقاومة قيمتها ") + lri
            + QStringLiteral("10 kΩ") + pdi
            + QStringLiteral(" موصولة") << QStringList();
    QTest::newRow("a shortcut in brackets")
        << QStringLiteral("النافذة أكبر (Ctrl++)") << QStringList { QStringLiteral("Ctrl++") };
    QTest::newRow("a shortcut in brackets, isolated")
        << QStringLiteral("النافذة أكبر (%1Ctrl++%2)").arg(lri, pdi) << QStringList();
    QTest::newRow("a folder") << QStringLiteral("بحث في: /home/teacher/zarnov 2")
                              << QStringList { QStringLiteral("/home/teacher/zarnov 2") };
    QTest::newRow("a folder, isolated")
        << QStringLiteral("بحث في: %1/home/teacher/zarnov 2%2").arg(lri, pdi) << QStringList();
    QTest::newRow("a list") << QStringLiteral("المنزلقات (P1، P2، P3)")
                            << QStringList { QStringLiteral("P1، P2"), QStringLiteral("P2، P3") };
    QTest::newRow("a list, each item its own")
        << QStringLiteral("المنزلقات (P1 و P2 و P3)") << QStringList();
    QTest::newRow("a list, isolated")
        << QStringLiteral("يظهر هكذا: %1، %2، %3، لأن")
               .arg(lri + QStringLiteral("FF") + pdi, lri + QStringLiteral("A5") + pdi,
                   lri + QStringLiteral("00") + pdi)
        << QStringList();
    QTest::newRow("a name in quotation marks") << QStringLiteral("لا يمكن تشغيل منصة Qt «xcb»")
                                               << QStringList { QStringLiteral("Qt «xcb") };
    QTest::newRow("a name in quotation marks, isolated")
        << QStringLiteral("لا يمكن تشغيل منصة Qt «%1xcb%2»").arg(lri, pdi) << QStringList();
    QTest::newRow("two runs in one isolate")
        << QStringLiteral("لا يمكن تشغيل %1Qt «xcb»%2").arg(lri, pdi) << QStringList();
    QTest::newRow("words and numbers alone")
        << QStringLiteral("الزر F10 يفتح القوائم، و P1 على 10000") << QStringList();
}

void TestHelpTexts::runsReadAsWritten()
{
    QFETCH(QString, line);
    QFETCH(QStringList, notAsWritten);
    QCOMPARE(runsNotAsWritten(line, QApplication::font()), notAsWritten);
}

void TestHelpTexts::rightToLeftReadsAsWritten_data()
{
    QTest::addColumn<QString>("language");
    for (const Language& language : programLanguages()) {
        setLanguage(QString::fromLatin1(language.code));
        if (QGuiApplication::tr("QT_LAYOUT_DIRECTION") == QLatin1String("RTL"))
            QTest::newRow(language.code) << QString::fromLatin1(language.code);
    }
    setLanguage(QStringLiteral("en"));
}

void TestHelpTexts::rightToLeftReadsAsWritten()
{
    QFETCH(QString, language);
    setLanguage(language);
    m_windows = startZarnovPastFirstFrame();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    ui().mHelpHelp->trigger();
    QVERIFY(fHelp->Memo1);

    // The help window draws the language in a face made for its script, not in a Latin
    // typewriter's.
    const QFontInfo face(fHelp->Memo1->font());
    QVERIFY2(!face.fixedPitch()
            && QFontDatabase::writingSystems(face.family()).contains(QFontDatabase::Arabic),
        qPrintable(face.family()));

    // Every line of the help, every text the program shows or says, an error box's texts with
    // the folder they name, the boxes of files over their limits, and the lines on the terminal.
    QStringList lines = fHelp->Memo1->toPlainText().split(u'\n');
    const QSet<QString> program = programTexts(menuPaths());
    // A caption without a letter of the script, such as the board's "220 Ω", runs left to right
    // as a whole outside the help text.
    for (const QString& text : program) {
        if (std::any_of(text.begin(), text.end(), [](QChar c) {
                return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
            }))
            lines.append(text);
    }
    m_data->remove(QStringLiteral("power_supply2.jpg"));
    ui().mOptionsLedAnode->trigger();
    for (const Message& message : std::as_const(m_capture->messages)) {
        const auto box = createMessageBox(message);
        lines += box->windowTitle();
        lines += box->text().split(u'\n');
        lines += box->informativeText();
    }
    // A file over its limit is named with the limit and its unit ("16 MiB").
    for (const QString& name : { QStringLiteral("power_supply.jpg"), helpFileName(language) }) {
        const bool picture = name.endsWith(QLatin1String(".jpg"));
        m_data->writeSparse(name, {}, (picture ? MaxPictureFileBytes : MaxTextFileBytes) + 1);
        try {
            if (picture)
                loadPicture(name);
            else
                loadTextLines(name);
            QFAIL(qPrintable(name + QStringLiteral(" read past its limit")));
        } catch (const FileError& error) {
            lines += error.text();
        }
    }
    // The terminal's lines when no display answers, with each kind of name the program puts
    // in them: a display's (":0") and a Qt platform's ("xcb"); the name reads as written.
    QStringList faults;
    const QString file = QDir(QStringLiteral(ZARNOV_TRANSLATIONS_DIR))
                             .filePath(QStringLiteral("zarnov_%1.ts").arg(language));
    for (const TsMessage& message : readTsFile(file)) {
        if (message.context != QLatin1String("main"))
            continue;
        const QString translated
            = QCoreApplication::translate("main", message.source.toUtf8().constData());
        const qsizetype at = translated.indexOf(QLatin1String("%1"));
        if (at < 0) {
            lines += translated;
            continue;
        }
        for (const QString& name : { QStringLiteral(":0"), QStringLiteral("xcb") }) {
            const QString line = translated.arg(name);
            if (!RightToLeftLine(line, fHelp->Memo1->font()).readsAsWritten(at, at + name.size()))
                faults.append(name + QStringLiteral("    in: ") + line);
            lines += line;
        }
    }
    for (const QString& line : std::as_const(lines)) {
        const QStringList runs = runsNotAsWritten(line, fHelp->Memo1->font());
        if (!runs.isEmpty())
            faults.append(runs.join(QStringLiteral(" | ")) + QStringLiteral("    in: ") + line);
    }
    // One line each: a failure's message is cut short.
    for (const QString& fault : std::as_const(faults))
        qInfo().noquote() << fault;
    QVERIFY2(faults.isEmpty(),
        qPrintable(QStringLiteral("%1 runs read otherwise than written").arg(faults.size())));
}

QTEST_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"
