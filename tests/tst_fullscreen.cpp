// SPDX-License-Identifier: MIT
// Full screen on a projector's screen: the board as large as fits, centred, every control on the
// screen, and back to the window exactly as it was, the circuit kept all along. The screen is the
// offscreen platform's, one per run (see CMakeLists.txt).
#include "testsupport.h"

#include "app/designscale.h"
#include "circuit/announcer.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"
#include "circuit/windowzoom.h"
#include "help/help.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <cmath>

namespace {

// The board's design size, and the test screens' density against the design's 120 dpi.
constexpr int BoardDesignWidth = 1212;
constexpr int BoardDesignHeight = 815;
constexpr qreal Density = 96.0 / 120.0;

// What the user set up, as the window shows it.
struct Circuit {
    QList<int> pots;
    bool closed;
    QString ledType;
    QStringList boxes;
    QString label;
    QColor led;
    bool operator==(const Circuit& o) const
    {
        return pots == o.pots && closed == o.closed && ledType == o.ledType && boxes == o.boxes
            && label == o.label && led == o.led;
    }
};

Circuit circuitOf(const CircuitControls& w)
{
    const QPoint centre(w.shLed->width() / 2, w.shLed->height() / 2);
    return { { w.tbPot1->value(), w.tbPot2->value(), w.tbPot3->value() }, w.switchClosed(),
        w.ledType(), { w.edRed->text(), w.edGreen->text(), w.edBlue->text() },
        w.laLedColor->isVisible() ? w.laLedColor->text() : QString(),
        grabbedColour(w.shLed, centre) };
}

QList<QRect> controlGeometries(QMainWindow* w)
{
    QList<QRect> rects;
    for (QWidget* child : w->centralWidget()->findChildren<QWidget*>())
        rects.append(child->geometry());
    return rects;
}

} // namespace

class TestFullScreen : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fillsTheScreenAndComesBack_data();
    void fillsTheScreenAndComesBack();
    void escapeLeavesUnlessAMenuIsOpen();
    void helpAndBoxesAtTheSameScale();
    void toldOnce();

private:
    QMainWindow* main() const { return circuitWindow(); }
    QAction* fullScreenItem() const { return ui().item(QStringLiteral("mOptionsFullScreen")); }
    void press(const QKeySequence& keys)
    {
        main()->activateWindow();
        QTest::keySequence(main(), keys);
    }
    // Until the window has the size the platform gives it, and its layout has followed.
    void settle(const QRect& geometry)
    {
        QTRY_COMPARE(main()->geometry(), geometry);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
};

void TestFullScreen::init()
{
    setUpWindowTest();
    m_windows = startZarnovPastFirstFrame();
    QVERIFY(QTest::qWaitForWindowExposed(main()));
    QVERIFY(QTest::qWaitForWindowActive(main()));
}

void TestFullScreen::cleanup()
{
    const QStringList errors = m_capture->errors();
    tearDownWindowTest();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestFullScreen::fillsTheScreenAndComesBack_data()
{
    QTest::addColumn<QString>("how"); // on and off again
    QTest::newRow("F11 twice") << "F11";
    QTest::newRow("the menu item twice") << "item";
    QTest::newRow("F11, then Escape") << "Escape";
}

void TestFullScreen::fillsTheScreenAndComesBack()
{
    QFETCH(QString, how);
    QMainWindow* w = main();
    // A lesson set up: anode, the switch closed, a colour on the pots, a step zoomed out.
    ui().mOptionsLedAnode->trigger();
    ui().imSwitch->click();
    ui().tbPot1->setValue(7000);
    ui().tbPot3->setValue(2500);
    press(QKeySequence::ZoomOut);
    const qreal zoomBefore = scale().zoom();
    const QRect geometryBefore = w->geometry();
    const QList<QRect> controlsBefore = controlGeometries(w);
    const Circuit before = circuitOf(ui());

    if (how == QLatin1String("item"))
        fullScreenItem()->trigger();
    else
        press(QKeySequence(Qt::Key_F11));

    const QRect screen = w->screen()->geometry();
    QVERIFY(w->isFullScreen());
    QVERIFY(fullScreenItem()->isChecked());
    settle(screen);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The drawing larger than at 100 %, and as large as fits: one axis leaves less than 1 %
    // free. The drawing's area runs from the window's corner to the pot rows' bottom right
    // corner; the white board lies at 10, 56 within it.
    QWidget* paper = w->centralWidget()->findChild<QWidget*>(QStringLiteral("Shape22"));
    QVERIFY(paper->width() > std::lround(1192 * Density));
    const qreal factor = scale().factor();
    const QSize drawingSize(
        int(std::lround(BoardDesignWidth * factor)), int(std::lround(BoardDesignHeight * factor)));
    const QRect drawing(
        paper->mapToGlobal(QPoint()) - QPoint(scale().dp(10), scale().dp(56)), drawingSize);
    const QRect below(QPoint(0, w->menuBar()->geometry().bottom() + 1), screen.bottomRight());
    const QString where = QStringLiteral("drawing %1,%2 %3x%4 in %5,%6 %7x%8")
                              .arg(drawing.x())
                              .arg(drawing.y())
                              .arg(drawing.width())
                              .arg(drawing.height())
                              .arg(below.x())
                              .arg(below.y())
                              .arg(below.width())
                              .arg(below.height());
    QVERIFY2(below.contains(drawing), qPrintable(where));
    QVERIFY2(below.width() - drawing.width() < screen.width() / 100
            || below.height() - drawing.height() < screen.height() / 100,
        qPrintable(where));
    // Centred below the menu bar.
    QVERIFY2(std::abs((drawing.left() - below.left()) - (below.right() - drawing.right())) <= 1,
        qPrintable(where));
    QVERIFY2(std::abs((drawing.top() - below.top()) - (below.bottom() - drawing.bottom())) <= 1,
        qPrintable(where));
    QWidget* board = w->centralWidget();
    // Every control on the screen; the circuit as it was, the LED still lit.
    for (QWidget* child : board->findChildren<QWidget*>()) {
        if (child->isVisible())
            QVERIFY2(screen.contains(QRect(child->mapToGlobal(QPoint()), child->size())),
                qPrintable(child->objectName()));
    }
    QCOMPARE(circuitOf(ui()), before);
    // The zoom steps are the window's, not the screen's.
    QVERIFY(!w->findChild<QAction*>(QStringLiteral("mOptionsZoomIn"))->isEnabled());

    if (how == QLatin1String("item"))
        fullScreenItem()->trigger();
    else
        press(QKeySequence(how == QLatin1String("Escape") ? Qt::Key_Escape : Qt::Key_F11));

    QVERIFY(!w->isFullScreen());
    QVERIFY(!fullScreenItem()->isChecked());
    QCOMPARE(scale().zoom(), zoomBefore);
    settle(geometryBefore);
    QCOMPARE(controlGeometries(w), controlsBefore);
    QCOMPARE(circuitOf(ui()), before);
    QVERIFY(w->findChild<QAction*>(QStringLiteral("mOptionsZoomIn"))->isEnabled());
    // Escape means nothing to the window once it is back.
    press(QKeySequence(Qt::Key_Escape));
    QCOMPARE(w->geometry(), geometryBefore);
}

void TestFullScreen::escapeLeavesUnlessAMenuIsOpen()
{
    QMainWindow* w = main();
    press(QKeySequence(Qt::Key_F11));
    QVERIFY(w->isFullScreen());
    // F10 opens the menu bar; Escape closes the menu, not full screen.
    press(QKeySequence(Qt::Key_F10));
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(w->isFullScreen());
    // The bar still holds its item after the menu closed: Escape lets go of it first.
    QTest::keyClick(w->menuBar(), Qt::Key_Escape);
    QVERIFY(w->isFullScreen());
    QTRY_VERIFY(!w->menuBar()->hasFocus());
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w);
    press(QKeySequence(Qt::Key_Escape));
    QVERIFY(!w->isFullScreen());
}

void TestFullScreen::helpAndBoxesAtTheSameScale()
{
    QMainWindow* w = main();
    press(QKeySequence(Qt::Key_F11));
    const qreal zoom = scale().zoom();
    QVERIFY(zoom > 1.0);
    ui().mHelpHelp->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(fHelp));
    QCOMPARE(fHelp->size(), QSize(scale().dp(997), scale().dp(546)));
    QVERIFY(w->screen()->geometry().contains(fHelp->frameGeometry()));
    QTRY_COMPARE(QApplication::activeWindow(), fHelp);
    QVERIFY(w->isFullScreen());
    // A box takes the zoomed desktop font, as at any zoom.
    auto box = createMessageBox({ MessageKind::Information, QStringLiteral("About"),
        QStringLiteral("A line of text in the box") });
    auto plain = std::make_unique<QMessageBox>();
    const QFont desktop = plain->font();
    QVERIFY(desktop.pixelSize() > 0
            ? box->font().pixelSize() == qRound(desktop.pixelSize() * zoom)
            : qFuzzyCompare(box->font().pointSizeF(), desktop.pointSizeF() * zoom));
}

void TestFullScreen::toldOnce()
{
    auto* announcer = main()->findChild<Announcer*>();
    QVERIFY(announcer);
    announcer->flush();
    QSignalSpy said(announcer, &Announcer::announced);
    press(QKeySequence(Qt::Key_F11));
    QTRY_COMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(),
        QStringLiteral("Full screen, zoom %1 %").arg(qRound(scale().zoom() * 100)));
    QTest::qWait(3 * Announcer::PauseMs);
    QCOMPARE(said.size(), 1);
    press(QKeySequence(Qt::Key_F11));
    QTRY_COMPARE(said.size(), 2);
    QCOMPARE(said.at(1).at(0).toString(),
        QStringLiteral("Full screen off, zoom %1 %").arg(qRound(scale().zoom() * 100)));
}

QTEST_MAIN(TestFullScreen)
#include "tst_fullscreen.moc"
