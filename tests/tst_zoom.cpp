// SPDX-License-Identifier: MIT
// The window on small and large screens: fitted at start, zoomed in steps and back, the circuit
// as it was across every zoom, and its picture on the clipboard. The screens are the offscreen
// platform's, set per run in CMakeLists.txt.
#include "testsupport.h"

#include "app/designscale.h"
#include "app/screenfit.h"
#include "circuit/announcer.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"
#include "circuit/windowzoom.h"
#include "help/help.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The design size of the board area, and the density's own scale of the test screens (96 dpi
// against the design's 120).
const QSize BoardDesignSize(1212, 815);
constexpr qreal Density = 96.0 / 120.0;

QSize boardSizeAt(qreal zoom)
{
    return QSize(int(std::lround(BoardDesignSize.width() * Density * zoom)),
        int(std::lround(BoardDesignSize.height() * Density * zoom)));
}

// Every window and control a user must reach, as rectangles on the screen.
QList<QPair<QString, QRect>> reachableParts(QMainWindow* main)
{
    QList<QPair<QString, QRect>> parts;
    parts.append({ QStringLiteral("circuit window"), main->frameGeometry() });
    for (QWidget* child : main->centralWidget()->findChildren<QWidget*>()) {
        if (child->isVisible() && !child->objectName().isEmpty())
            parts.append(
                { child->objectName(), QRect(child->mapToGlobal(QPoint()), child->size()) });
    }
    parts.append({ QStringLiteral("help window"), fHelp->frameGeometry() });
    parts.append({ QStringLiteral("help Close"),
        QRect(fHelp->btClose->mapToGlobal(QPoint()), fHelp->btClose->size()) });
    return parts;
}

int smallestBoardFont(QMainWindow* main)
{
    int smallest = 1000;
    for (QLabel* label : main->centralWidget()->findChildren<QLabel*>())
        smallest = std::min(smallest, label->font().pixelSize());
    return smallest;
}

} // namespace

class TestZoom : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fitsTheArea_data();
    void fitsTheArea();
    void startFitsTheScreen();
    void zoomStepsAndBack_data();
    void zoomStepsAndBack();
    void zoomInStopsAtTheScreen();
    void circuitKeptAcrossZooms();
    void newSizeToldOnce();
    void copiedPicture_data();
    void copiedPicture();
    void ctrlCStaysWithTheBoxes();

private:
    QMainWindow* main() const { return circuitWindow(); }
    QAction* item(const char* name) const { return ui().item(QLatin1String(name)); }
    void press(const QKeySequence& keys);
};

void TestZoom::init()
{
    setUpWindowTest();
    m_windows = startZarnov();
    QVERIFY(QTest::qWaitForWindowExposed(main()));
}

void TestZoom::cleanup()
{
    QStringList shown;
    for (const Message& message : std::as_const(m_capture->messages))
        shown.append(message.text);
    tearDownWindowTest();
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('\n'))));
}

void TestZoom::press(const QKeySequence& keys)
{
    main()->activateWindow();
    QTest::keySequence(main(), keys);
}

void TestZoom::fitsTheArea_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("640 x 480") << QRect(0, 0, 640, 480) << true;
    QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << true;
    QTest::newRow("1024 x 768 below a panel") << QRect(0, 32, 1024, 736) << false;
    QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << false;
}

void TestZoom::fitsTheArea()
{
    // The real windows, fitted to an area handed to them as if it were the screen's.
    QFETCH(QRect, area);
    QFETCH(bool, shrinks);
    fitWindows(m_windows, area);
    ui().mHelpHelp->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(fHelp));
    QCOMPARE(ui().zoom().startZoom() < 1.0, shrinks);
    if (!shrinks)
        QCOMPARE(main()->centralWidget()->size(), boardSizeAt(1.0));
    for (const auto& [name, rect] : reachableParts(main()))
        QVERIFY2(area.contains(rect), qPrintable(name));
    // The board's smallest text stays readable.
    QVERIFY(smallestBoardFont(main()) >= ReadableTextPixels);
    // A message box shrinks with the windows.
    auto box = createMessageBox({ MessageKind::Information, QStringLiteral("About"),
        QStringLiteral("A line of text in the box") });
    QVERIFY(box->sizeHint().width() <= area.width());
    QVERIFY(box->sizeHint().height() <= area.height());
}

void TestZoom::startFitsTheScreen()
{
    // As the program starts on the screen it has: every part within the free area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ui().mHelpHelp->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(fHelp));
    for (const auto& [name, rect] : reachableParts(main()))
        QVERIFY2(area.contains(rect), qPrintable(name));
    if (area.width() >= 1280 && area.height() >= 1024)
        QCOMPARE(main()->centralWidget()->size(), boardSizeAt(1.0));
}

void TestZoom::zoomStepsAndBack_data()
{
    // The keys pressed, and the zoom after each.
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QList<qreal>>("zooms");
    const QKeySequence in(QKeySequence::ZoomIn);
    const QKeySequence out(QKeySequence::ZoomOut);
    const QKeySequence inByEqual(Qt::CTRL | Qt::Key_Equal);
    QTest::newRow("in twice") << QList<QKeySequence> { in, in } << QList<qreal> { 1.25, 1.5 };
    QTest::newRow("in with =") << QList<QKeySequence> { inByEqual } << QList<qreal> { 1.25 };
    QTest::newRow("out twice") << QList<QKeySequence> { out, out } << QList<qreal> { 0.8, 0.67 };
    QTest::newRow("up to 200 and back")
        << QList<QKeySequence> { in, in, in, in, out } << QList<qreal> { 1.25, 1.5, 1.75, 2, 1.75 };
}

void TestZoom::zoomStepsAndBack()
{
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QList<qreal>, zooms);
    const QRect startGeometry = main()->geometry();
    QList<QRect> startControls;
    for (QWidget* child : main()->centralWidget()->findChildren<QWidget*>())
        startControls.append(child->geometry());

    for (int i = 0; i < keys.size(); ++i) {
        press(keys[i]);
        QCOMPARE(scale().zoom(), zooms[i]);
        QCOMPARE(main()->centralWidget()->size(), boardSizeAt(zooms[i]));
        QCOMPARE(ui().shLed->size(), QSize(scale().dp(50), scale().dp(50)));
        // Every menu, submenus included, in the desktop's menu font at the zoom.
        const QFont desktop = QApplication::font("QMenu");
        for (const QMenu* menu : main()->menuBar()->findChildren<QMenu*>()) {
            const QFont font = menu->font();
            QVERIFY2(desktop.pixelSize() > 0
                    ? font.pixelSize() == qRound(desktop.pixelSize() * zooms[i])
                    : qFuzzyCompare(font.pointSizeF(), desktop.pointSizeF() * zooms[i]),
                qPrintable(menu->objectName()));
        }
    }
    press(QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(scale().zoom(), 1.0);
    QCOMPARE(main()->geometry(), startGeometry);
    QList<QRect> controls;
    for (QWidget* child : main()->centralWidget()->findChildren<QWidget*>())
        controls.append(child->geometry());
    QCOMPARE(controls, startControls);
}

void TestZoom::zoomInStopsAtTheScreen()
{
    const QRect area = main()->screen()->availableGeometry();
    for (int i = 0; i < 12; ++i)
        press(QKeySequence::ZoomIn);
    QVERIFY(!item("mOptionsZoomIn")->isEnabled());
    QVERIFY2(area.contains(main()->frameGeometry()) || scale().zoom() == ui().zoom().startZoom(),
        qPrintable(QStringLiteral("zoom %1").arg(scale().zoom())));
    for (int i = 0; i < 12; ++i)
        press(QKeySequence::ZoomOut);
    QVERIFY(!item("mOptionsZoomOut")->isEnabled());
    QVERIFY(smallestBoardFont(main()) >= ReadableTextPixels);
}

void TestZoom::circuitKeptAcrossZooms()
{
    const CircuitControls& w = ui();
    w.mOptionsLedAnode->trigger();
    w.mOptionsRGBHex->trigger();
    w.mOptionsNoBrightness->trigger();
    w.tbPot1->setValue(7000);
    w.tbPot2->setValue(2500);
    w.imSwitch->click();
    ui().mHelpHelp->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(fHelp));
    QScrollBar* scroll = fHelp->Memo1->verticalScrollBar();
    QVERIFY(scroll->maximum() > 10);
    scroll->setValue(scroll->maximum() / 2);
    const int topBlock = fHelp->Memo1->cursorForPosition(QPoint(2, 2)).blockNumber();
    const QStringList boxes = { w.edRed->text(), w.edGreen->text(), w.edBlue->text() };
    const QString ledText = w.laLedColor->isVisible() ? w.laLedColor->text() : QString();
    const QColor led = w.shLed->brushColor();

    for (QAction* step : { item("mOptionsZoomIn"), item("mOptionsZoomIn"), item("mOptionsZoomOut"),
             item("mOptionsZoomOut"), item("mOptionsZoomOut") }) {
        step->trigger();
        QCOMPARE(w.tbPot1->value(), 7000);
        QCOMPARE(w.tbPot2->value(), 2500);
        QCOMPARE(w.tbPot3->value(), 0);
        QVERIFY(w.switchClosed());
        QCOMPARE(w.shSwitchH->y(), scale().dp(625));
        QCOMPARE(w.imSwitch->y(), scale().dp(605));
        QCOMPARE(w.ledType(), QStringLiteral("anode"));
        QVERIFY(w.mOptionsRGBHex->isChecked());
        QVERIFY(!w.mOptionsNoBrightness->isChecked());
        QCOMPARE(w.laLed->text(), QStringLiteral("Common anode RGB LED"));
        QCOMPARE(QStringList({ w.edRed->text(), w.edGreen->text(), w.edBlue->text() }), boxes);
        QCOMPARE(w.laLedColor->isVisible() ? w.laLedColor->text() : QString(), ledText);
        // Still lit, painted in the same colour at the new size.
        const QPoint centre(w.shLed->width() / 2, w.shLed->height() / 2);
        QCOMPARE(grabbedColour(w.shLed, centre), led);
        QCOMPARE(fHelp->Memo1->cursorForPosition(QPoint(2, 2)).blockNumber(), topBlock);
        QVERIFY(fHelp->isVisible());
        // The pictures of the driver stages are made again at their new size.
        QCOMPARE(w.imPowerSupply1->image().size(), w.imPowerSupply1->pixelSize());
    }
}

void TestZoom::newSizeToldOnce()
{
    auto* announcer = main()->findChild<Announcer*>();
    QVERIFY(announcer);
    announcer->flush();
    QSignalSpy said(announcer, &Announcer::announced);
    press(QKeySequence::ZoomIn);
    QTRY_COMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("Zoom 125 %"));
    QTest::qWait(3 * Announcer::PauseMs);
    QCOMPARE(said.size(), 1);
}

void TestZoom::copiedPicture_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QColor>("led");
    QTest::newRow("red") << "mSimulationResetRed" << 1.0 << QColor(255, 0, 0);
    QTest::newRow("green") << "mSimulationResetGreen" << 1.0 << QColor(0, 255, 0);
    QTest::newRow("blue at 150 %") << "mSimulationResetBlue" << 1.5 << QColor(0, 0, 255);
}

void TestZoom::copiedPicture()
{
    QFETCH(QString, preset);
    QFETCH(qreal, zoom);
    QFETCH(QColor, led);
    ui().zoom().zoomTo(zoom);
    ui().imSwitch->click();
    ui().item(preset)->trigger();
    QApplication::clipboard()->clear();
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    const QImage picture = QApplication::clipboard()->image();
    // Twice the screen's resolution.
    const qreal ratio = 2 * main()->devicePixelRatioF();
    QCOMPARE(picture.size(), (QSizeF(boardSizeAt(zoom)) * ratio).toSize());
    const auto at = [&](int designX, int designY) {
        return picture.pixelColor(
            QPoint(int(scale().dp(designX) * ratio), int(scale().dp(designY) * ratio)));
    };
    QCOMPARE(at(650, 514), led); // the LED's centre
    QCOMPARE(at(500, 450), QColor(Qt::white)); // the board's paper
    QCOMPARE(at(900, 25), QColor(Qt::white)); // beside the heading, off the paper
    QCOMPARE(at(700, 73), QColor(Qt::black)); // the upper rail
    // The value box's reading is in the picture: dark digits in the box.
    const QRect box(QPoint(int(ui().edRed->x() * ratio), int(ui().edRed->y() * ratio)),
        ui().edRed->size() * ratio);
    int dark = 0;
    for (int y = box.top() + 4; y < box.bottom() - 4; ++y) {
        for (int x = box.left() + 4; x < box.right() - 4; ++x)
            dark += qGray(picture.pixel(x, y)) < 100;
    }
    QVERIFY(dark > 20);
}

void TestZoom::ctrlCStaysWithTheBoxes()
{
    // The picture has a key of its own: Ctrl+C in a value box still copies the box's reading.
    ui().imSwitch->click();
    ui().mSimulationResetAllOn->trigger();
    QTest::mouseClick(ui().edRed, Qt::LeftButton);
    QVERIFY(ui().edRed->hasFocus());
    ui().edRed->selectAll();
    QApplication::clipboard()->clear();
    QTest::keySequence(ui().edRed, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("255"));
    QVERIFY(QApplication::clipboard()->image().isNull());
    // The picture's key works with the focus in a box too.
    QTest::keySequence(ui().edRed, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QVERIFY(!QApplication::clipboard()->image().isNull());
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
