// SPDX-License-Identifier: MIT
#include "testsupport.h"

#include "app/designscale.h"
#include "circuit/boardtable.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

using K = BoardKind;

struct Placed {
    BoardKind kind;
    const char* name;
    int left, top, width, height;
    // What the user reads on a label or box once the window shows; none for drawings.
    const char16_t* shown;
};

// Every control of the board in creation order, which is also the order they paint in, with the
// captions as the user reads them.
const Placed Layout[] = {
    { K::Board, "Shape22", 10, 56, 1192, 600, nullptr },
    { K::StaticText, "StaticText1", 10, 10, 486, 29, u"Electronics simulation: Simple Quorvel." },
    { K::Wire, "Shape1", 25, 229, 4, 415, nullptr },
    { K::Wire, "Shape2", 270, 72, 868, 4, nullptr },
    { K::Picture, "imPowerSupply1", 80, 110, 217, 162, nullptr },
    { K::Wire, "Shape3", 25, 229, 55, 4, nullptr },
    { K::Wire, "Shape4", 270, 72, 4, 40, nullptr },
    { K::Picture, "imPowerSupply2", 455, 110, 217, 162, nullptr },
    { K::Wire, "Shape5", 400, 229, 55, 4, nullptr },
    { K::Wire, "Shape6", 645, 72, 4, 40, nullptr },
    { K::Picture, "imPowerSupply3", 830, 110, 217, 162, nullptr },
    { K::Wire, "Shape7", 775, 229, 55, 4, nullptr },
    { K::Wire, "Shape8", 1020, 72, 4, 40, nullptr },
    { K::Wire, "Shape9", 25, 290, 752, 4, nullptr },
    { K::Wire, "Shape10", 400, 229, 4, 64, nullptr },
    { K::Wire, "Shape11", 775, 229, 4, 64, nullptr },
    { K::Dot, "Shape12", 20, 284, 15, 15, nullptr },
    { K::Dot, "Shape13", 395, 284, 15, 15, nullptr },
    { K::Dot, "Shape14", 639, 66, 15, 15, nullptr },
    { K::Dot, "Shape15", 1014, 66, 15, 15, nullptr },
    { K::Wire, "Shape16", 270, 270, 4, 44, nullptr },
    { K::Wire, "Shape17", 645, 270, 4, 44, nullptr },
    { K::Wire, "Shape18", 1020, 270, 4, 44, nullptr },
    { K::Picture, "Image7", 255, 314, 35, 77, nullptr },
    { K::Picture, "Image8", 630, 314, 35, 77, nullptr },
    { K::Picture, "Image9", 1005, 314, 35, 77, nullptr },
    { K::Picture, "Image11", 598, 452, 101, 123, nullptr },
    { K::Wire, "Shape23", 645, 389, 4, 78, nullptr },
    { K::Wire, "Shape29", 645, 560, 4, 84, nullptr },
    { K::Wire, "Shape19", 270, 389, 4, 24, nullptr },
    { K::Wire, "Shape20", 1020, 389, 4, 24, nullptr },
    { K::Wire, "Shape24", 626, 413, 4, 58, nullptr },
    { K::Wire, "Shape28", 664, 413, 4, 58, nullptr },
    { K::Wire, "Shape30", 270, 413, 356, 4, nullptr },
    { K::Wire, "Shape40", 664, 413, 359, 4, nullptr },
    { K::Wire, "Shape21", 25, 640, 1033, 4, nullptr },
    { K::Label, "laVoltage1", 1146, 61, 33, 23, u"+5V" },
    { K::Label, "laVoltage2", 1146, 630, 38, 23, u"GND" },
    { K::Wire, "shSwitchH", 1054, 616, 40, 10, nullptr },
    { K::Wire, "shSwitchV", 1069, 600, 10, 20, nullptr },
    { K::Wire, "Shape32", 1088, 640, 50, 4, nullptr },
    { K::Dot, "Shape41", 1056, 634, 15, 15, nullptr },
    { K::Dot, "Shape42", 1081, 634, 15, 15, nullptr },
    { K::ClickArea, "imSwitch", 1050, 596, 48, 34, nullptr },
    { K::Led, "shLed", 625, 489, 50, 50, nullptr },
    { K::Slider, "tbPot1", 40, 672, 1000, 31, nullptr },
    { K::Slider, "tbPot2", 40, 724, 1000, 31, nullptr },
    { K::Slider, "tbPot3", 40, 776, 1000, 31, nullptr },
    { K::Label, "laPot1", 10, 676, 20, 25, u"P\u2081" },
    { K::Label, "laPot2", 10, 728, 20, 25, u"P\u2082" },
    { K::Label, "laPot3", 10, 780, 20, 25, u"P\u2083" },
    { K::ValueBox, "edPot1", 1048, 672, 65, 33, u"0" },
    { K::ValueBox, "edPot2", 1048, 724, 65, 33, u"0" },
    { K::ValueBox, "edPot3", 1048, 776, 65, 33, u"0" },
    { K::ValueBox, "edRed", 1137, 672, 65, 33, u"" },
    { K::ValueBox, "edGreen", 1137, 724, 65, 33, u"" },
    { K::ValueBox, "edBlue", 1137, 776, 65, 33, u"" },
    { K::Label, "Label3", 211, 89, 38, 25, u"1 kΩ" },
    { K::Label, "Label4", 586, 89, 38, 25, u"1 kΩ" },
    { K::Label, "Label5", 960, 89, 38, 25, u"1 kΩ" },
    { K::Label, "Label6", 290, 338, 49, 25, u"220 Ω" },
    { K::Label, "Label7", 665, 338, 49, 25, u"220 Ω" },
    { K::Label, "Label8", 955, 338, 49, 25, u"220 Ω" },
    { K::Label, "laT3", 1032, 260, 40, 25, u"8050" },
    { K::Label, "laT2", 656, 260, 40, 25, u"8050" },
    { K::Label, "laT1", 282, 260, 40, 25, u"8050" },
    { K::Label, "laP1", 102, 184, 20, 25, u"P\u2081" },
    { K::Label, "laP2", 477, 184, 20, 25, u"P\u2082" },
    { K::Label, "laP3", 852, 184, 20, 25, u"P\u2083" },
    { K::Label, "Label12", 110, 242, 48, 25, u"10 kΩ" },
    { K::Label, "Label13", 485, 242, 48, 25, u"10 kΩ" },
    { K::Label, "Label14", 861, 242, 48, 25, u"10 kΩ" },
    { K::Label, "Label15", 1104, 601, 10, 25, u"S" },
    { K::Label, "laLed", 656, 561, 217, 25, u"Common cathode RGB LED" },
    { K::ColourLabel, "laLedColor", 700, 501, 85, 25, u" LED is off " },
    { K::Dot, "Shape45", 544, 224, 15, 15, nullptr },
    { K::Dot, "Shape43", 920, 224, 15, 15, nullptr },
    { K::Dot, "Shape44", 168, 224, 15, 15, nullptr },
    { K::Dot, "Shape31", 87, 224, 15, 15, nullptr },
    { K::Dot, "Shape25", 264, 119, 15, 15, nullptr },
    { K::Dot, "Shape33", 462, 224, 15, 15, nullptr },
    { K::Dot, "Shape26", 639, 119, 15, 15, nullptr },
    { K::Dot, "Shape34", 837, 224, 15, 15, nullptr },
    { K::Dot, "Shape27", 1014, 119, 15, 15, nullptr },
    { K::Dot, "Shape46", 639, 634, 15, 15, nullptr },
};

} // namespace

class TestBoard : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlInOrderAndPlace();
    void tableOfTheCodeMatches();
    void everyCaptionAsTheUserReadsIt();
    void fonts_data();
    void fonts();
    void colourLabelIsWhiteOnOpaqueBlack();
    void picturesContinueTheirWires_data();
    void picturesContinueTheirWires();
    void dotsPaintOverPicturesAndWires();
    void ledShapeCoversTheLedPicture();
    void leverTouchesTheContactsOnlyWhenClosed();
    void labelsShowTheirWholeText();

private:
    QWidget* control(const char* name) const;
    int stackIndex(const char* name) const;
    // Lightness of the darkest pixel of the board image around a design point.
    int darkestAround(const QImage& board, qreal x, qreal y) const;
};

void TestBoard::init()
{
    setUpWindowTest(false);
    QVERIFY(showCircuitWindow());
}

void TestBoard::cleanup()
{
    destroyWindows();
    const bool noMessages = m_capture->messages.isEmpty();
    tearDownWindowTest();
    QVERIFY(noMessages);
}

QWidget* TestBoard::control(const char* name) const
{
    return circuitWindow()->centralWidget()->findChild<QWidget*>(QLatin1String(name));
}

int TestBoard::stackIndex(const char* name) const
{
    return circuitWindow()->centralWidget()->children().indexOf(control(name));
}

int TestBoard::darkestAround(const QImage& board, qreal x, qreal y) const
{
    const qreal factor = scale().factor() * board.devicePixelRatio();
    const QPoint centre = QPointF(x * factor, y * factor).toPoint();
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            darkest = qMin(darkest, board.pixelColor(centre + QPoint(dx, dy)).lightness());
    }
    return darkest;
}

void TestBoard::everyControlInOrderAndPlace()
{
    QList<QWidget*> children;
    for (QObject* child : circuitWindow()->centralWidget()->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            children.append(widget);
    }
    QCOMPARE(children.size(), int(std::size(Layout)));
    for (int i = 0; i < children.size(); ++i) {
        const Placed& p = Layout[i];
        QWidget* widget = children.at(i);
        QCOMPARE(widget->objectName(), QLatin1String(p.name));
        const QRect design = scale().rect(p.left, p.top, p.width, p.height);
        if (qobject_cast<QLabel*>(widget)) {
            // Labels grow to their text when the system font is wider than the design's.
            QCOMPARE(widget->pos(), design.topLeft());
            QCOMPARE(widget->height(), design.height());
        } else {
            QCOMPARE(widget->geometry(), design);
        }
    }
}

void TestBoard::tableOfTheCodeMatches()
{
    QCOMPARE(BoardControls.size(), std::size(Layout));
    for (std::size_t i = 0; i < BoardControls.size(); ++i) {
        const BoardControl& c = BoardControls[i];
        const Placed& p = Layout[i];
        QCOMPARE(QLatin1String(c.name), QLatin1String(p.name));
        QCOMPARE(int(c.kind), int(p.kind));
        QCOMPARE(QRect(c.place.left, c.place.top, c.place.width, c.place.height),
            QRect(p.left, p.top, p.width, p.height));
    }
}

void TestBoard::everyCaptionAsTheUserReadsIt()
{
    for (const Placed& p : Layout) {
        if (!p.shown)
            continue;
        QWidget* widget = control(p.name);
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* box = qobject_cast<QLineEdit*>(widget))
            text = box->text();
        else
            QFAIL(p.name);
        QCOMPARE(text, QString::fromUtf16(p.shown));
    }
}

void TestBoard::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");

    QTest::newRow("heading") << QStringLiteral("StaticText1") << 20 << true;
    QTest::newRow("upper rail") << QStringLiteral("laVoltage1") << 17 << true;
    QTest::newRow("lower rail") << QStringLiteral("laVoltage2") << 17 << true;
    QTest::newRow("resistor") << QStringLiteral("Label6") << 18 << false;
    QTest::newRow("pot row") << QStringLiteral("laPot2") << 18 << false;
    QTest::newRow("colour label") << QStringLiteral("laLedColor") << 18 << false;
}

void TestBoard::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, height);
    QFETCH(bool, bold);
    const QFont font = circuitWindow()->centralWidget()->findChild<QWidget*>(name)->font();
    QCOMPARE(font.pixelSize(), scale().dp(height));
    QCOMPARE(font.bold(), bold);
}

void TestBoard::colourLabelIsWhiteOnOpaqueBlack()
{
    // Closed on red: the label reads the name over the white board.
    ui().imSwitch->click();
    ui().tbPot1->setValue(10000);
    QLabel* label = ui().laLedColor;
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral(" LED color = red "));

    const QImage board = circuitWindow()->centralWidget()->grab().toImage();
    const qreal ratio = board.devicePixelRatio();
    const QRect area = label->geometry();
    int black = 0;
    int white = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = board.pixelColor((QPointF(x, y) * ratio).toPoint());
            if (c.lightness() < 20)
                ++black;
            else if (c.lightness() > 235)
                ++white;
            else
                QVERIFY2(c.red() == c.green() && c.green() == c.blue(), "text is not grey");
        }
    }
    const int pixels = area.width() * area.height();
    // Mostly background, none of the white board showing through, and the text in white.
    QVERIFY2(black > pixels / 2, qPrintable(QStringLiteral("%1 of %2").arg(black).arg(pixels)));
    QVERIFY(white > pixels / 50);
    for (const QPoint& corner :
        { area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight() })
        QVERIFY(board.pixelColor((QPointF(corner) * ratio).toPoint()).lightness() < 20);
}

void TestBoard::picturesContinueTheirWires_data()
{
    // A design point just inside a picture where a window wire meets it; the picture's own
    // line must be dark there and light a few pixels to either side.
    QTest::addColumn<QPointF>("onLine");
    QTest::addColumn<QPointF>("aside");

    for (int stage = 0; stage < 3; ++stage) {
        const qreal left = 80 + 375 * stage;
        const QByteArray n = QByteArray::number(stage + 1);
        QTest::newRow("driver " + n + " left lead")
            << QPointF(left + 4, 110 + 121) << QPointF(0, 6);
        QTest::newRow("driver " + n + " top lead") << QPointF(left + 192, 110 + 5) << QPointF(6, 0);
        QTest::newRow("driver " + n + " bottom lead")
            << QPointF(left + 192, 110 + 157) << QPointF(6, 0);
        const qreal resistor = 255 + 375 * stage;
        QTest::newRow("resistor " + n + " top") << QPointF(resistor + 17, 314 + 3) << QPointF(6, 0);
        QTest::newRow("resistor " + n + " bottom")
            << QPointF(resistor + 17, 314 + 72) << QPointF(6, 0);
    }
    QTest::newRow("led red leg") << QPointF(598 + 30, 452 + 22) << QPointF(6, 0);
    QTest::newRow("led green leg") << QPointF(598 + 49, 452 + 22) << QPointF(6, 0);
    QTest::newRow("led blue leg") << QPointF(598 + 68, 452 + 22) << QPointF(6, 0);
    QTest::newRow("led common leg") << QPointF(598 + 49, 452 + 102) << QPointF(6, 0);
}

void TestBoard::picturesContinueTheirWires()
{
    QFETCH(QPointF, onLine);
    QFETCH(QPointF, aside);
    const QImage board = circuitWindow()->centralWidget()->grab().toImage();

    QVERIFY2(darkestAround(board, onLine.x(), onLine.y()) < 90, "no line where the wire meets");
    const QPointF before = onLine - aside;
    const QPointF after = onLine + aside;
    QVERIFY2(darkestAround(board, before.x(), before.y()) > 170, "line off its place");
    QVERIFY2(darkestAround(board, after.x(), after.y()) > 170, "line off its place");
}

void TestBoard::dotsPaintOverPicturesAndWires()
{
    QVERIFY(stackIndex("Shape31") > stackIndex("imPowerSupply1"));
    QVERIFY(stackIndex("Shape25") > stackIndex("Shape4"));
    QVERIFY(stackIndex("Shape46") > stackIndex("Shape21"));
    QVERIFY(stackIndex("imSwitch") > stackIndex("shSwitchH"));
    QVERIFY(stackIndex("imSwitch") > stackIndex("Shape42"));

    // Inside the dot over the first stage's top junction, where the picture itself is white.
    const QImage board = circuitWindow()->centralWidget()->grab().toImage();
    QVERIFY(darkestAround(board, 271.5 - 4, 126.5 - 4) < 60);
    // And over the second stage's left junction, beside the lead.
    QVERIFY(darkestAround(board, 469.5, 231.5 + 5) < 60);
}

void TestBoard::ledShapeCoversTheLedPicture()
{
    QWidget* led = control("shLed");
    QWidget* picture = control("Image11");
    QVERIFY(stackIndex("shLed") > stackIndex("Image11"));
    QVERIFY(led->geometry().contains(picture->geometry().center()));

    // Lit red, the picture's centre shows the LED's fill.
    ui().imSwitch->click();
    ui().tbPot1->setValue(10000);
    const QColor shown
        = grabbedColour(circuitWindow()->centralWidget(), picture->geometry().center());
    QCOMPARE(shown.rgb(), QColor(255, 0, 0).rgb());
}

void TestBoard::leverTouchesTheContactsOnlyWhenClosed()
{
    const QRect left = control("Shape41")->geometry();
    const QRect right = control("Shape42")->geometry();
    QVERIFY(!ui().shSwitchH->geometry().intersects(left));
    QVERIFY(!ui().shSwitchH->geometry().intersects(right));
    ui().imSwitch->click();
    QVERIFY(ui().shSwitchH->geometry().intersects(left));
    QVERIFY(ui().shSwitchH->geometry().intersects(right));
}

void TestBoard::labelsShowTheirWholeText()
{
    QCOMPARE(ui().laP1->text(), QStringLiteral("P\u2081"));
    QCOMPARE(ui().laP2->text(), QStringLiteral("P\u2082"));
    QCOMPARE(ui().laP3->text(), QStringLiteral("P\u2083"));
    for (QLabel* label : circuitWindow()->centralWidget()->findChildren<QLabel*>()) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
            qPrintable(label->objectName()));
    }
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
