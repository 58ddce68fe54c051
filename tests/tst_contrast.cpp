// SPDX-License-Identifier: MIT
// Readable under any desktop palette: every text the user reads stands out from what lies behind
// it by at least 4.5:1 (the WCAG AA contrast ratio) under a light, a dark and a high-contrast
// palette, set before the window opens or while it is open. The schematic stays black on white
// under all of them; the rest of the window follows the desktop.

#include "testsupport.h"

#include "app/designscale.h"
#include "circuit/picturewidget.h"
#include "help/help.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

constexpr double RequiredRatio = 4.5;

QPalette desktopPalette(const QColor& window, const QColor& text, const QColor& base,
    const QColor& highlight, const QColor& highlightedText)
{
    QPalette palette(text, window, window.lighter(130), window.darker(160), window.darker(130),
        text, Qt::white, base, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::AlternateBase, base);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    return palette;
}

// A desktop of the common light kind, one with Breeze Dark's colours, and a high-contrast one.
QPalette lightDesktop()
{
    return desktopPalette(QColor(0xefefef), Qt::black, Qt::white, QColor(0x308cc6), Qt::white);
}

QPalette darkDesktop()
{
    return desktopPalette(
        QColor(0x31363b), QColor(0xeff0f1), QColor(0x232629), QColor(0x3daee9), QColor(0xfcfcfc));
}

QPalette highContrastDesktop()
{
    return desktopPalette(Qt::black, Qt::white, Qt::black, QColor(0x1aebff), Qt::black);
}

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// What lies behind a text, as the requirement has it.
enum class Behind {
    Paper, // the white drawing: black text on white
    BlackPatch, // the LED's colour label: its own black background
    Window, // the desktop's window colour
    Base, // the desktop's colour for text boxes
    Desktop, // something the style draws from the desktop's palette
};

// The texts of the main window: those on the drawing, above and below it.
const QHash<QString, Behind>& mainWindowTexts()
{
    static const QHash<QString, Behind> texts = [] {
        QHash<QString, Behind> t;
        for (const char* name : { "laVoltage1", "laVoltage2", "Label3", "Label4", "Label5",
                 "Label6", "Label7", "Label8", "laT1", "laT2", "laT3", "laP1", "laP2", "laP3",
                 "Label12", "Label13", "Label14", "Label15", "laLed" })
            t.insert(QLatin1String(name), Behind::Paper);
        t.insert(QStringLiteral("laLedColor"), Behind::BlackPatch);
        for (const char* name : { "StaticText1", "laPot1", "laPot2", "laPot3" })
            t.insert(QLatin1String(name), Behind::Window);
        for (const char* name : { "edPot1", "edPot2", "edPot3", "edRed", "edGreen", "edBlue" })
            t.insert(QLatin1String(name), Behind::Base);
        return t;
    }();
    return texts;
}

struct Sample {
    Sample(const QString& sampleName, Behind sampleBehind)
        : name(sampleName)
        , behind(sampleBehind)
    {
    }

    QString name;
    Behind behind;
    int textPixels = 0;
    double ratio = 1.0; // the text's strongest pixel against the background
    QColor text;
    QColor background;
};

QColor mostCommon(const QHash<QRgb, int>& counts)
{
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromRgb(best);
}

QString textOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return box->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText();
    qFatal("no text on %s", qPrintable(widget->objectName()));
}

void setTextOf(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* box = qobject_cast<QLineEdit*>(widget))
        box->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        memo->setPlainText(text);
}

// The text's pixels are the ones that change when the text is taken away, and what shows there
// without it is what lies behind the text: drawings next to a label do not count as its text.
Sample sampleByRemoval(QWidget* window, QWidget* control, QWidget* area, Behind behind)
{
    const QRect rect(area->mapTo(window, QPoint()), area->size());
    const QImage with = window->grab(rect).toImage();
    const QString text = textOf(control);
    setTextOf(control, QString());
    const QImage without = window->grab(rect).toImage();
    setTextOf(control, text);

    Sample s(control->objectName(), behind);
    QHash<QRgb, int> behindText;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QColor ink = with.pixelColor(x, y);
            const QColor back = without.pixelColor(x, y);
            if (ink == back)
                continue;
            ++s.textPixels;
            ++behindText[back.rgb()];
            const double ratio = contrastRatio(ink, back);
            if (ratio > s.ratio) {
                s.ratio = ratio;
                s.text = ink;
            }
        }
    }
    s.background = mostCommon(behindText);
    return s;
}

// Where nothing but the text lies in an area (a menu item, a message), the most common colour is
// the background and the text is what differs from it most.
Sample sampleArea(const QString& name, const QImage& image, const QRect& area)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(
        (QPointF(area.topLeft()) * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize());
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    Sample s(name, Behind::Desktop);
    s.background = mostCommon(counts);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QColor c = QColor::fromRgb(it.key());
        if (c == s.background)
            continue;
        s.textPixels += it.value();
        const double r = contrastRatio(c, s.background);
        if (r > s.ratio) {
            s.ratio = r;
            s.text = c;
        }
    }
    return s;
}

QColor expectedBackground(Behind behind, const QPalette& desktop)
{
    switch (behind) {
    case Behind::Paper:
        return Qt::white;
    case Behind::BlackPatch:
        return Qt::black;
    case Behind::Window:
        return desktop.color(QPalette::Window);
    case Behind::Base:
        return desktop.color(QPalette::Base);
    case Behind::Desktop:
        break;
    }
    return QColor();
}

QString problemWith(const Sample& s, const QPalette& desktop)
{
    const QString where = QStringLiteral("%1: text %2 on %3, %4:1")
                              .arg(s.name, s.text.name(), s.background.name())
                              .arg(s.ratio, 0, 'f', 2);
    if (s.textPixels == 0)
        return s.name + QStringLiteral(": no text to be seen");
    if (s.ratio < RequiredRatio)
        return where + QStringLiteral(" is below 4.5:1");
    const QColor expected = expectedBackground(s.behind, desktop);
    if (expected.isValid() && s.background != expected)
        return where + QStringLiteral(", expected on ") + expected.name();
    if (s.behind == Behind::Paper && luminance(s.text) > luminance(s.background))
        return where + QStringLiteral(", expected dark on the white drawing");
    return QString();
}

} // namespace

class TestContrast : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTextReadable_data();
    void everyTextReadable();
    void drawingStaysBlackOnWhite_data();
    void drawingStaysBlackOnWhite();

private:
    void addDesktopRows();
    // Opens the windows under the row's first palette and turns to its second one.
    QPalette openUnderRowPalettes();
    void sampleMainWindow(const QString& state, QList<Sample>& samples) const;
    void sampleMenus(QList<Sample>& samples) const;

    QPalette m_startPalette;
};

void TestContrast::initTestCase() { m_startPalette = QApplication::palette(); }

void TestContrast::init() { setUpWindowTest(); }

void TestContrast::cleanup()
{
    m_windows = ZarnovWindows();
    QApplication::setPalette(m_startPalette);
    const bool noMessages = m_capture->messages.isEmpty();
    tearDownWindowTest();
    QVERIFY(noMessages);
}

void TestContrast::addDesktopRows()
{
    QTest::addColumn<QPalette>("opensUnder");
    QTest::addColumn<QPalette>("desktop");

    QTest::newRow("light") << lightDesktop() << lightDesktop();
    QTest::newRow("dark") << darkDesktop() << darkDesktop();
    QTest::newRow("high contrast") << highContrastDesktop() << highContrastDesktop();
    QTest::newRow("light, then dark while open") << lightDesktop() << darkDesktop();
    QTest::newRow("dark, then high contrast while open") << darkDesktop() << highContrastDesktop();
    QTest::newRow("high contrast, then light while open")
        << highContrastDesktop() << lightDesktop();
}

QPalette TestContrast::openUnderRowPalettes()
{
    QFETCH(QPalette, opensUnder);
    QFETCH(QPalette, desktop);
    QApplication::setPalette(opensUnder);
    m_windows = startZarnov();
    if (!QTest::qWaitForWindowExposed(circuitWindow()))
        qFatal("the circuit window did not show");
    if (desktop != opensUnder) {
        QApplication::setPalette(desktop);
        // Qt hands a new application palette on to the widgets through the event loop.
        QApplication::processEvents();
    }
    return desktop;
}

void TestContrast::sampleMainWindow(const QString& state, QList<Sample>& samples) const
{
    QMainWindow* window = circuitWindow();
    const QHash<QString, Behind>& expected = mainWindowTexts();
    for (QObject* child : window->centralWidget()->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        const bool text = qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget);
        if (!text || !widget->isVisible() || textOf(widget).isEmpty())
            continue;
        const auto it = expected.constFind(widget->objectName());
        if (it == expected.cend()) {
            samples.append(Sample(
                widget->objectName() + QStringLiteral(" (not a known text)"), Behind::Desktop));
            continue;
        }
        Sample s = sampleByRemoval(window, widget, widget, *it);
        s.name = state + s.name;
        samples.append(s);
    }
}

void TestContrast::sampleMenus(QList<Sample>& samples) const
{
    QMainWindow* window = circuitWindow();
    QMenuBar* bar = window->menuBar();
    const QImage barImage = bar->grab().toImage();
    for (QAction* action : bar->actions())
        samples.append(sampleArea(action->text(), barImage, bar->actionGeometry(action)));

    // The menus of the bar and their sub-menus, each opened in turn.
    QList<QMenu*> menus;
    for (QAction* action : bar->actions())
        menus.append(action->menu());
    for (qsizetype i = 0; i < menus.size(); ++i) {
        QMenu* menu = menus.at(i);
        menu->popup(window->mapToGlobal(QPoint(scale().dp(40), scale().dp(40))));
        if (!QTest::qWaitForWindowExposed(menu))
            qFatal("the menu %s did not show", qPrintable(menu->objectName()));
        const QImage image = menu->grab().toImage();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            samples.append(sampleArea(action->text(), image, menu->actionGeometry(action)));
            if (action->menu())
                menus.append(action->menu());
        }
        menu->hide();
    }
}

void TestContrast::everyTextReadable_data() { addDesktopRows(); }

void TestContrast::everyTextReadable()
{
    const QPalette desktop = openUnderRowPalettes();
    QMainWindow* window = circuitWindow();
    QList<Sample> samples;

    // The window as it opens, then lit, with its values and the colour's name.
    sampleMainWindow(QStringLiteral("off: "), samples);
    QTest::mouseClick(ui().imSwitch, Qt::LeftButton);
    ui().mSimulationResetRed->trigger();
    QVERIFY(ui().laLedColor->isVisible());
    QCOMPARE(ui().edRed->text(), QStringLiteral("255"));
    sampleMainWindow(QStringLiteral("lit: "), samples);

    sampleMenus(samples);

    ui().mHelpHelp->trigger();
    TfHelp* help = m_windows.help.get();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY(!help->Memo1->toPlainText().isEmpty());
    samples.append(sampleByRemoval(help, help->Memo1, help->Memo1->viewport(), Behind::Base));
    samples.append(sampleByRemoval(help, help->btClose, help->btClose, Behind::Desktop));

    // The About message the menu shows, in the box the program would show it in.
    ui().mHelpAbout->trigger();
    QCOMPARE(m_capture->messages.size(), 1);
    const std::unique_ptr<QMessageBox> box
        = createMessageBox(m_capture->messages.takeFirst(), window);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    auto* message = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(message);
    Sample about = sampleArea(QStringLiteral("About message"), box->grab().toImage(),
        QRect(message->mapTo(box.get(), QPoint()), message->size()));
    about.behind = Behind::Window;
    samples.append(about);
    box->hide();

    QStringList problems;
    for (const Sample& s : samples) {
        const QString problem = problemWith(s, desktop);
        if (!problem.isEmpty())
            problems.append(problem);
    }
    // Both states of the main window, the menus, the help window and a message box.
    QVERIFY(samples.size() > 50);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
}

void TestContrast::drawingStaysBlackOnWhite_data() { addDesktopRows(); }

void TestContrast::drawingStaysBlackOnWhite()
{
    const QPalette desktop = openUnderRowPalettes();
    QWidget* board = circuitWindow()->centralWidget();
    const auto at = [this, board](int x, int y) {
        return grabbedColour(board, QPoint(scale().dp(x), scale().dp(y)));
    };

    QCOMPARE(at(500, 500), QColor(Qt::white)); // blank paper between the wires
    QCOMPARE(at(700, 74), QColor(Qt::black)); // the upper rail
    QCOMPARE(at(646, 641), QColor(Qt::black)); // a junction dot on the lower rail
    QCOMPARE(at(1074, 621), QColor(Qt::black)); // the switch lever
    // The unlit LED shows the window's background, which is the desktop's.
    QCOMPARE(at(650, 514), desktop.color(QPalette::Window));
    // Outside the drawing the window is the desktop's.
    QCOMPARE(at(600, 45), desktop.color(QPalette::Window));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
