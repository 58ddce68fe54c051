// SPDX-License-Identifier: MIT
#include "testsupport.h"

#include "app/designscale.h"
#include "help/help.h"
#include "startup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

class TestHelp : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpWindowAtStart();
    void keyboardOnly_data();
    void keyboardOnly();
    void eachShowingStartsInTheTextWhereItWasLeft();
    void controlsAreBuiltWhenFirstShown();
    void helpTogglesAndKeepsItsText();
    void textCannotBeEdited();
    void scrollBarOnlyForLongText_data();
    void scrollBarOnlyForLongText();
    void textIsReadAsUtf8Lines();
    void missingHelpFileAtStartUp_data();
    void missingHelpFileAtStartUp();
    void aboutMessage();
    void closingTheCircuitWindowEndsTheProgram();

private:
    QString shownText() const { return fHelp->Memo1->toPlainText(); }
};

void TestHelp::init() { setUpWindowTest(); }

void TestHelp::cleanup() { tearDownWindowTest(); }

void TestHelp::helpWindowAtStart()
{
    m_windows = startZarnov();
    QVERIFY(m_capture->messages.isEmpty());
    QVERIFY(circuitWindow()->isVisible());
    QVERIFY(!fHelp->isVisible());
    QCOMPARE(fHelp->windowTitle(), QStringLiteral("Quorvel"));
    QVERIFY(!(fHelp->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(fHelp->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(fHelp->size(), QSize(scale().dp(997), scale().dp(546)));
    ui().mHelpHelp->trigger();
    QCOMPARE(fHelp->btClose->text(), QStringLiteral("Close"));
}

void TestHelp::keyboardOnly_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus"); // after the keys; empty: the window has closed

    QTest::newRow("Tab reaches Close") << "Tab"
                                       << "btClose";
    QTest::newRow("Tab twice comes back to the text") << "Tab Tab"
                                                      << "Memo1";
    QTest::newRow("Shift+Tab from Close goes back to the text") << "Tab Backtab"
                                                                << "Memo1";
    QTest::newRow("Shift+Tab from the text reaches Close") << "Backtab"
                                                           << "btClose";
    QTest::newRow("Return on Close closes") << "Tab Return"
                                            << "";
    QTest::newRow("Enter on Close closes") << "Tab Enter"
                                           << "";
    QTest::newRow("Space on Close closes") << "Tab Space"
                                           << "";
    QTest::newRow("Escape in the text closes") << "Escape"
                                               << "";
    QTest::newRow("Escape on Close closes") << "Tab Escape"
                                            << "";
    QTest::newRow("Return in the text does not close") << "Return"
                                                       << "Memo1";
}

void TestHelp::keyboardOnly()
{
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    const QHash<QString, Qt::Key> named = { { QStringLiteral("Tab"), Qt::Key_Tab },
        { QStringLiteral("Backtab"), Qt::Key_Backtab },
        { QStringLiteral("Return"), Qt::Key_Return }, { QStringLiteral("Enter"), Qt::Key_Enter },
        { QStringLiteral("Space"), Qt::Key_Space }, { QStringLiteral("Escape"), Qt::Key_Escape } };
    m_windows = startZarnov();
    ui().mHelpHelp->trigger();
    QVERIFY(QTest::qWaitForWindowActive(fHelp));
    QCOMPARE(QApplication::focusWidget(), fHelp->Memo1);
    const QString text = shownText();
    for (const QString& key : keys.split(QLatin1Char(' '))) {
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), named.value(key),
            key == QLatin1String("Backtab") ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QCOMPARE(fHelp->isVisible(), !focus.isEmpty());
    if (!focus.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(shownText(), text);
    QVERIFY(m_capture->messages.isEmpty());
}

void TestHelp::eachShowingStartsInTheTextWhereItWasLeft()
{
    m_windows = startZarnov();
    QAction* help = ui().mHelpHelp;
    help->trigger();
    QVERIFY(QTest::qWaitForWindowActive(fHelp));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(fHelp->Memo1, Qt::Key_Down);
    QCOMPARE(fHelp->Memo1->textCursor().blockNumber(), 3);

    // Left on Close, closed by it, then shown again by F1's action: the text has the focus.
    QTest::keyClick(fHelp->Memo1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fHelp->btClose);
    QTest::keyClick(fHelp->btClose, Qt::Key_Return);
    QVERIFY(!fHelp->isVisible());
    help->trigger();
    QVERIFY(QTest::qWaitForWindowActive(fHelp));
    QCOMPARE(QApplication::focusWidget(), fHelp->Memo1);
    QCOMPARE(fHelp->Memo1->textCursor().blockNumber(), 3);
    QTest::keyClick(fHelp->Memo1, Qt::Key_Down);
    QCOMPARE(fHelp->Memo1->textCursor().blockNumber(), 4);
}

void TestHelp::controlsAreBuiltWhenFirstShown()
{
    QFile shipped(sourceDataFile(QStringLiteral("help.txt")));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QString expected = QString::fromUtf8(shipped.readAll());
    QVERIFY(expected.endsWith(QLatin1Char('\n')) && !expected.contains(QLatin1Char('\r')));
    expected.chop(1); // the last line break ends the last line
    m_windows = startZarnovPastFirstFrame();
    QVERIFY(m_capture->messages.isEmpty());
    QVERIFY(!fHelp->Memo1);
    QVERIFY(!fHelp->btClose);
    QVERIFY(fHelp->findChildren<QWidget*>().isEmpty());

    // The text shown is the one read at start-up, not what the file holds when it is shown.
    m_data->write(QStringLiteral("help.txt"), "changed after start-up");
    ui().mHelpHelp->trigger();
    QVERIFY(fHelp->isVisible());
    QVERIFY(fHelp->Memo1 && fHelp->Memo1->isVisible());
    QVERIFY(fHelp->btClose && fHelp->btClose->isVisible());
    QCOMPARE(shownText(), expected);

    // Shown again, it keeps the controls it built.
    QPlainTextEdit* const memo = fHelp->Memo1;
    ui().mHelpHelp->trigger();
    ui().mHelpHelp->trigger();
    QCOMPARE(fHelp->Memo1, memo);
    QCOMPARE(fHelp->findChildren<QPlainTextEdit*>().size(), 1);
    QCOMPARE(fHelp->findChildren<QPushButton*>().size(), 1);
    QVERIFY(m_capture->messages.isEmpty());
}

void TestHelp::helpTogglesAndKeepsItsText()
{
    m_windows = startZarnov();
    QAction* help = ui().mHelpHelp;

    help->trigger();
    const QString text = shownText();
    QVERIFY(text.size() > 1000);
    QVERIFY(fHelp->isVisible());
    QVERIFY(!fHelp->isModal());
    QVERIFY(circuitWindow()->isEnabled());
    help->trigger();
    QVERIFY(!fHelp->isVisible());

    help->trigger();
    QTest::mouseClick(fHelp->btClose, Qt::LeftButton);
    QVERIFY(!fHelp->isVisible());

    // The file is read once: a change on disk does not show.
    m_data->write(QStringLiteral("help.txt"), "something else");
    help->trigger();
    QVERIFY(fHelp->isVisible());
    QCOMPARE(shownText(), text);

    // The title-bar close hides it the same way.
    fHelp->close();
    QVERIFY(!fHelp->isVisible());
    help->trigger();
    QVERIFY(fHelp->isVisible());
    QCOMPARE(shownText(), text);
    QVERIFY(m_capture->messages.isEmpty());
}

void TestHelp::textCannotBeEdited()
{
    m_windows = startZarnov();
    ui().mHelpHelp->trigger();
    const QString text = shownText();
    QTest::mouseClick(fHelp->Memo1->viewport(), Qt::LeftButton);
    QTest::keyClicks(fHelp->Memo1, QStringLiteral("typed"));
    QTest::keyClick(fHelp->Memo1, Qt::Key_Backspace);
    QTest::keyClick(fHelp->Memo1, Qt::Key_Delete);
    QVERIFY(fHelp->Memo1->isReadOnly());
    QCOMPARE(shownText(), text);
}

void TestHelp::scrollBarOnlyForLongText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("scrollBar");

    QFile shipped(sourceDataFile(QStringLiteral("help.txt")));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QTest::newRow("the shipped help") << shipped.readAll() << true;
    QTest::newRow("two short lines") << QByteArray("First line.\nSecond line.\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestHelp::scrollBarOnlyForLongText()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, scrollBar);
    m_data->write(QStringLiteral("help.txt"), content);
    m_windows = startZarnov();
    ui().mHelpHelp->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(fHelp));
    QCOMPARE(fHelp->Memo1->verticalScrollBar()->isVisible(), scrollBar);
}

void TestHelp::textIsReadAsUtf8Lines()
{
    m_data->write(QStringLiteral("help.txt"), "Ohm: \xCE\xA9\r\nbad byte: \xFF.\rlast\n");
    m_windows = startZarnov();
    QVERIFY(m_capture->messages.isEmpty());
    ui().mHelpHelp->trigger();
    QCOMPARE(shownText().split(QLatin1Char('\n')),
        QStringList({ QStringLiteral("Ohm: \u03A9"), QStringLiteral("bad byte: \uFFFD."),
            QStringLiteral("last") }));
    QVERIFY(fHelp->Memo1->placeholderText().isEmpty());
    QVERIFY(fHelp->Memo1->accessibleDescription().isEmpty());
}

void TestHelp::missingHelpFileAtStartUp_data()
{
    QTest::addColumn<bool>("pastFirstFrame");
    QTest::newRow("help asked for once the window has painted") << true;
    // The file is then read when the help shows, and not again once the window has painted.
    QTest::newRow("help asked for before the first frame") << false;
}

void TestHelp::missingHelpFileAtStartUp()
{
    QFETCH(bool, pastFirstFrame);
    const QStringList error
        = { QStringLiteral("Unable to open file \"help.txt\": ") + fileNotFoundReason() };
    m_data->remove(QStringLiteral("help.txt"));
    m_windows = pastFirstFrame ? startZarnovPastFirstFrame() : startZarnov();
    if (pastFirstFrame)
        QCOMPARE(m_capture->errors(), error);
    QVERIFY(circuitWindow()->isVisible());
    QVERIFY(fHelp);
    ui().mHelpHelp->trigger();
    QCOMPARE(m_capture->errors(), error);
    // The box belongs to the circuit window, which has the keyboard back after it.
    QCOMPARE(m_capture->owners.value(0), circuitWindow());
    QVERIFY(fHelp->isVisible());
    QVERIFY(shownText().isEmpty());
    // The empty box says why it is empty, on screen and to a screen reader.
    QCOMPARE(fHelp->Memo1->placeholderText(), QStringLiteral("The help file could not be read."));
    QCOMPARE(
        fHelp->Memo1->accessibleDescription(), QStringLiteral("The help file could not be read."));
    QTRY_VERIFY(startUpFinished());
    QCOMPARE(m_capture->messages.size(), 1);
}

void TestHelp::aboutMessage()
{
    m_windows = startZarnov();
    ui().mHelpAbout->trigger();
    QCOMPARE(m_capture->messages.size(), 1);
    const Message about = m_capture->messages.first();
    QCOMPARE(about.kind, MessageKind::Information);
    QCOMPARE(about.caption, QStringLiteral("About \"Zarnov\""));
    // Two lines of description, a blank line, then the version line.
    QCOMPARE(about.text,
        QStringLiteral("Electronics:\r\n"
                       "Simple simulation of a color mixing circuit with common anode or common "
                       "cathode RBG LED.\r\n"
                       "\r\n"
                       "Version 1.0, a classroom simulator of colour mixing with an RGB LED."));

    // The box the user would see: information icon, the same texts, a single OK button.
    const auto box = createMessageBox(about);
    QCOMPARE(box->icon(), QMessageBox::Information);
    QCOMPARE(box->windowTitle(), QStringLiteral("About \"Zarnov\""));
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
    QVERIFY(box->text().contains(QLatin1String("RBG LED.\n\nVersion 1.0,")));
}

void TestHelp::closingTheCircuitWindowEndsTheProgram()
{
    m_windows = startZarnov();
    ui().mHelpHelp->trigger();
    QVERIFY(fHelp->isVisible());
    QTimer::singleShot(0, circuitWindow(), [this] { circuitWindow()->close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
