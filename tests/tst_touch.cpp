// SPDX-License-Identifier: MIT
// A finger on an interactive whiteboard does all the mouse does: real touch events on the real
// controls drag each pot's handle, page a pot from its groove, close the switch, open a menu and
// choose from it, and scroll the help text.
#include "testsupport.h"

#include "circuit/circuithistory.h"
#include "circuit/picturewidget.h"
#include "help/help.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

class TestTouch : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void dragEachPot_data();
    void dragEachPot();
    void tapOnTheGroovePages();
    void tapTheSwitch();
    void tapTheMenus();
    void scrollTheHelpText();

private:
    QMainWindow* main() const { return circuitWindow(); }
    QSlider* pot(int i) const
    {
        return main()->findChild<QSlider*>(QStringLiteral("tbPot%1").arg(i));
    }
    // One finger down, along the points, and up, on a widget.
    void swipe(QWidget* widget, const QList<QPoint>& points);
    void tap(QWidget* widget, const QPoint& point) { swipe(widget, { point }); }

    QPointingDevice* m_finger = nullptr;
};

void TestTouch::initTestCase() { m_finger = QTest::createTouchDevice(); }

// The test made the device and owns it.
void TestTouch::cleanupTestCase() { delete m_finger; }

void TestTouch::init()
{
    setUpWindowTest();
    m_windows = startZarnovPastFirstFrame();
    QVERIFY(QTest::qWaitForWindowActive(main()));
}

void TestTouch::cleanup()
{
    const QStringList errors = m_capture->errors();
    tearDownWindowTest();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestTouch::swipe(QWidget* widget, const QList<QPoint>& points)
{
    QWidget* window = widget->window();
    QTest::touchEvent(window, m_finger).press(0, widget->mapTo(window, points.first()));
    for (qsizetype i = 1; i < points.size(); ++i) {
        QTest::qWait(20);
        QTest::touchEvent(window, m_finger).move(0, widget->mapTo(window, points[i]));
    }
    QTest::touchEvent(window, m_finger).release(0, widget->mapTo(window, points.last()));
}

void TestTouch::dragEachPot_data()
{
    QTest::addColumn<int>("pot");
    QTest::newRow("P1") << 1;
    QTest::newRow("P2") << 2;
    QTest::newRow("P3") << 3;
}

void TestTouch::dragEachPot()
{
    QFETCH(int, pot);
    QSlider* slider = this->pot(pot);
    ui().imSwitch->click();
    const int steps = ui().history().count();
    // From the handle to the middle of the groove, in small steps as a finger moves.
    const QPoint from = sliderHandle(slider).center();
    QList<QPoint> path;
    for (int i = 0; i <= 10; ++i)
        path.append(from + QPoint(i * slider->width() / 20, 0));
    swipe(slider, path);
    QVERIFY2(slider->value() > 4000 && slider->value() < 6000,
        qPrintable(QString::number(slider->value())));
    QLineEdit* box = main()->findChild<QLineEdit*>(QStringLiteral("edPot%1").arg(pot));
    QCOMPARE(box->text(), QString::number(slider->value()));
    // The LED follows, and the drag is one step.
    QLineEdit* value = std::array { ui().edRed, ui().edGreen, ui().edBlue }[pot - 1];
    QVERIFY(value->text().toInt() > 0);
    QCOMPARE(ui().history().count(), steps + 1);
}

void TestTouch::tapOnTheGroovePages()
{
    // A tap beside the handle moves the pot by its page step, as a click does.
    QSlider* slider = pot(2);
    const QRect handle = sliderHandle(slider);
    tap(slider, QPoint(slider->width() - handle.width(), slider->height() / 2));
    QCOMPARE(slider->value(), 100);
    tap(slider, QPoint(slider->width() - handle.width(), slider->height() / 2));
    QCOMPARE(slider->value(), 200);
    QCOMPARE(ui().edPot2->text(), QStringLiteral("200"));
}

void TestTouch::tapTheSwitch()
{
    tap(ui().imSwitch, ui().imSwitch->rect().center());
    QVERIFY(ui().switchClosed());
    QCOMPARE(ui().edRed->text(), QStringLiteral("0"));
    tap(ui().imSwitch, ui().imSwitch->rect().center());
    QVERIFY(!ui().switchClosed());
}

void TestTouch::tapTheMenus()
{
    QMenuBar* bar = main()->menuBar();
    QAction* options = bar->actions().at(1);
    tap(bar, bar->actionGeometry(options).center());
    QTRY_COMPARE(QApplication::activePopupWidget(), options->menu());
    QMenu* menu = options->menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY(ui().mOptionsNoBrightness->isChecked());
    QTest::touchEvent(menu, m_finger)
        .press(0, menu->actionGeometry(ui().mOptionsNoBrightness).center());
    QTest::touchEvent(menu, m_finger)
        .release(0, menu->actionGeometry(ui().mOptionsNoBrightness).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(!ui().mOptionsNoBrightness->isChecked());
}

void TestTouch::scrollTheHelpText()
{
    ui().mHelpHelp->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(fHelp));
    QWidget* text = fHelp->Memo1->viewport();
    QScrollBar* scroll = fHelp->Memo1->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    QCOMPARE(scroll->value(), 0);
    // A finger pushes the text up to read on.
    const QPoint bottom(text->width() / 2, text->height() * 3 / 4);
    QList<QPoint> path;
    for (int i = 0; i <= 10; ++i)
        path.append(bottom - QPoint(0, i * text->height() / 20));
    swipe(text, path);
    QTRY_VERIFY(scroll->value() > 0);
    const int read = scroll->value();
    // The text was not selected on the way: a finger scrolls, it does not mark.
    QVERIFY(!fHelp->Memo1->textCursor().hasSelection());
    // And pulls it back down.
    std::reverse(path.begin(), path.end());
    swipe(text, path);
    QTRY_VERIFY(scroll->value() < read);
}

QTEST_MAIN(TestTouch)
#include "tst_touch.moc"
