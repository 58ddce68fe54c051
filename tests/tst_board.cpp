// SPDX-License-Identifier: MIT
#include "testsupport.h"

#include "app/designpixels.h"
#include "circuit/picturewidget.h"
#include "circuit/rgbled.h"
#include "circuit/shapewidget.h"

#include <QLabel>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

struct Placed {
    const char* name;
    int left, top, width, height;
};

// Every control of the board in creation order, which is also the order they paint in.
const Placed Layout[] = {
    { "Shape22", 10, 56, 1192, 600 },
    { "StaticText1", 10, 10, 486, 29 },
    { "Shape1", 25, 229, 4, 415 },
    { "Shape2", 270, 72, 868, 4 },
    { "imPowerSupply1", 80, 110, 217, 162 },
    { "Shape3", 25, 229, 55, 4 },
    { "Shape4", 270, 72, 4, 40 },
    { "imPowerSupply2", 455, 110, 217, 162 },
    { "Shape5", 400, 229, 55, 4 },
    { "Shape6", 645, 72, 4, 40 },
    { "imPowerSupply3", 830, 110, 217, 162 },
    { "Shape7", 775, 229, 55, 4 },
    { "Shape8", 1020, 72, 4, 40 },
    { "Shape9", 25, 290, 752, 4 },
    { "Shape10", 400, 229, 4, 64 },
    { "Shape11", 775, 229, 4, 64 },
    { "Shape12", 20, 284, 15, 15 },
    { "Shape13", 395, 284, 15, 15 },
    { "Shape14", 639, 66, 15, 15 },
    { "Shape15", 1014, 66, 15, 15 },
    { "Shape16", 270, 270, 4, 44 },
    { "Shape17", 645, 270, 4, 44 },
    { "Shape18", 1020, 270, 4, 44 },
    { "Image7", 255, 314, 35, 77 },
    { "Image8", 630, 314, 35, 77 },
    { "Image9", 1005, 314, 35, 77 },
    { "Image11", 598, 452, 101, 123 },
    { "Shape23", 645, 389, 4, 78 },
    { "Shape29", 645, 560, 4, 84 },
    { "Shape19", 270, 389, 4, 24 },
    { "Shape20", 1020, 389, 4, 24 },
    { "Shape24", 626, 413, 4, 58 },
    { "Shape28", 664, 413, 4, 58 },
    { "Shape30", 270, 413, 356, 4 },
    { "Shape40", 664, 413, 359, 4 },
    { "Shape21", 25, 640, 1033, 4 },
    { "laVoltage1", 1146, 61, 33, 23 },
    { "laVoltage2", 1146, 630, 38, 23 },
    { "shSwitchH", 1054, 616, 40, 10 },
    { "shSwitchV", 1069, 600, 10, 20 },
    { "Shape32", 1088, 640, 50, 4 },
    { "Shape41", 1056, 634, 15, 15 },
    { "Shape42", 1081, 634, 15, 15 },
    { "imSwitch", 1050, 596, 48, 34 },
    { "shLed", 625, 489, 50, 50 },
    { "tbPot1", 40, 672, 1000, 31 },
    { "tbPot2", 40, 724, 1000, 31 },
    { "tbPot3", 40, 776, 1000, 31 },
    { "laPot1", 10, 676, 20, 25 },
    { "laPot2", 10, 728, 20, 25 },
    { "laPot3", 10, 780, 20, 25 },
    { "edPot1", 1048, 672, 65, 33 },
    { "edPot2", 1048, 724, 65, 33 },
    { "edPot3", 1048, 776, 65, 33 },
    { "edRed", 1137, 672, 65, 33 },
    { "edGreen", 1137, 724, 65, 33 },
    { "edBlue", 1137, 776, 65, 33 },
    { "Label3", 211, 89, 38, 25 },
    { "Label4", 586, 89, 38, 25 },
    { "Label5", 960, 89, 38, 25 },
    { "Label6", 290, 338, 49, 25 },
    { "Label7", 665, 338, 49, 25 },
    { "Label8", 955, 338, 49, 25 },
    { "laT3", 1032, 260, 40, 25 },
    { "laT2", 656, 260, 40, 25 },
    { "laT1", 282, 260, 40, 25 },
    { "laP1", 102, 184, 20, 25 },
    { "laP2", 477, 184, 20, 25 },
    { "laP3", 852, 184, 20, 25 },
    { "Label12", 110, 242, 48, 25 },
    { "Label13", 485, 242, 48, 25 },
    { "Label14", 861, 242, 48, 25 },
    { "Label15", 1104, 601, 10, 25 },
    { "laLed", 656, 561, 217, 25 },
    { "laLedColor", 700, 501, 85, 25 },
    { "Shape45", 544, 224, 15, 15 },
    { "Shape43", 920, 224, 15, 15 },
    { "Shape44", 168, 224, 15, 15 },
    { "Shape31", 87, 224, 15, 15 },
    { "Shape25", 264, 119, 15, 15 },
    { "Shape33", 462, 224, 15, 15 },
    { "Shape26", 639, 119, 15, 15 },
    { "Shape34", 837, 224, 15, 15 },
    { "Shape27", 1014, 119, 15, 15 },
    { "Shape46", 639, 634, 15, 15 },
};

} // namespace

class TestBoard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlInOrderAndPlace();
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

    std::unique_ptr<MessageCapture> m_capture;
    std::unique_ptr<TfZarnov> m_window;
};

void TestBoard::init()
{
    failOnQtWarnings();
    m_capture = std::make_unique<MessageCapture>();
    m_window = std::make_unique<TfZarnov>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestBoard::cleanup()
{
    m_window.reset();
    QVERIFY(m_capture->messages.isEmpty());
    m_capture.reset();
}

QWidget* TestBoard::control(const char* name) const
{
    return m_window->centralWidget()->findChild<QWidget*>(QLatin1String(name));
}

int TestBoard::stackIndex(const char* name) const
{
    return m_window->centralWidget()->children().indexOf(control(name));
}

int TestBoard::darkestAround(const QImage& board, qreal x, qreal y) const
{
    const qreal scale = designScale() * board.devicePixelRatio();
    const QPoint centre = QPointF(x * scale, y * scale).toPoint();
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
    for (QObject* child : m_window->centralWidget()->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            children.append(widget);
    }
    QCOMPARE(children.size(), int(std::size(Layout)));
    for (int i = 0; i < children.size(); ++i) {
        const Placed& p = Layout[i];
        QWidget* widget = children.at(i);
        QCOMPARE(widget->objectName(), QLatin1String(p.name));
        const QRect design = dpRect(p.left, p.top, p.width, p.height);
        if (qobject_cast<QLabel*>(widget)) {
            // Labels grow to their text when the system font is wider than the design's.
            QCOMPARE(widget->pos(), design.topLeft());
            QCOMPARE(widget->height(), design.height());
        } else {
            QCOMPARE(widget->geometry(), design);
        }
    }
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
    const QImage board = m_window->centralWidget()->grab().toImage();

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
    const QImage board = m_window->centralWidget()->grab().toImage();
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
    m_window->imSwitchClick();
    m_window->tbPot1->setValue(10000);
    const QColor shown = grabbedColour(m_window->centralWidget(), picture->geometry().center());
    QCOMPARE(shown.rgb(), QColor(255, 0, 0).rgb());
}

void TestBoard::leverTouchesTheContactsOnlyWhenClosed()
{
    const QRect left = control("Shape41")->geometry();
    const QRect right = control("Shape42")->geometry();
    QVERIFY(!m_window->shSwitchH->geometry().intersects(left));
    QVERIFY(!m_window->shSwitchH->geometry().intersects(right));
    m_window->imSwitchClick();
    QVERIFY(m_window->shSwitchH->geometry().intersects(left));
    QVERIFY(m_window->shSwitchH->geometry().intersects(right));
}

void TestBoard::labelsShowTheirWholeText()
{
    QCOMPARE(m_window->laP1->text(), QStringLiteral("P\u2081"));
    QCOMPARE(m_window->laP2->text(), QStringLiteral("P\u2082"));
    QCOMPARE(m_window->laP3->text(), QStringLiteral("P\u2083"));
    for (QLabel* label : m_window->centralWidget()->findChildren<QLabel*>()) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
            qPrintable(label->objectName()));
    }
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
