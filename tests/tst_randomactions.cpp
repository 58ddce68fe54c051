// SPDX-License-Identifier: MIT
// Thousands of random user actions on the real windows, with the display checked after each one.
// The run is seeded: set ZARNOV_RANDOM_SEED to replay a failure, ZARNOV_RANDOM_ACTIONS to make it
// longer.

#include "testsupport.h"

#include "app/designscale.h"
#include "circuit/circuitboard.h"
#include "circuit/circuitroutines.h"
#include "circuit/picturewidget.h"
#include "circuit/shapewidget.h"
#include "colour/colourmodel.h"
#include "help/help.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QStringEncoder>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// What the display shows, to tell whether an action that must not refresh left it alone.
struct Shown {
    QStringList boxes;
    QColor fill;
    Qt::BrushStyle style;
    QString label;
    bool labelShown;
    bool operator==(const Shown& other) const
    {
        return boxes == other.boxes && fill == other.fill && style == other.style
            && label == other.label && labelShown == other.labelShown;
    }
};

QStringList levelTexts(const TRGB& rgb, bool hex)
{
    QStringList texts;
    for (int channel = 0; channel < 3; ++channel) {
        texts << (hex ? QString::fromStdString(rgb.Hex[channel])
                      : QString::number(rgb.Level[channel]));
    }
    return texts;
}

int actionCount()
{
    bool given = false;
    const int actions = qEnvironmentVariableIntValue("ZARNOV_RANDOM_ACTIONS", &given);
    return given && actions > 0 ? actions : 5000;
}

} // namespace

class TestRandomActions : public QObject {
    Q_OBJECT

private slots:
    void randomSequence();

private:
    enum class Check { Strict, Loose, Unchanged };

    Shown shown() const;
    // Empty when the display is right, else what is wrong with it.
    QString violation(Check check, const Shown& before) const;
    QString act(Check& check);
    QString moveSlider(Check& check);
    QString clickSwitch();
    QString triggerMenuItem(Check& check);
    QString toggleHelp();
    QString changeFile();
    QString changePicture(const QString& name);
    QString changeHelp();
    QString startAgain();
    const QByteArray& fixture(const QString& key);

    QRandomGenerator m_random;
    QHash<QString, QByteArray> m_fixtures; // the good files and the bad ones made of them
    // Made anew at each start.
    void started();

    ZarnovWindows m_windows;
    QMainWindow* m_window = nullptr;
    std::unique_ptr<CircuitControls> m_ui;
    std::unique_ptr<DataDirectory> m_data;
    std::unique_ptr<MessageCapture> m_capture;
};

Shown TestRandomActions::shown() const
{
    const CircuitControls& w = *m_ui;
    return { { w.edRed->text(), w.edGreen->text(), w.edBlue->text() }, w.shLed->brushColor(),
        w.shLed->brushStyle(), w.laLedColor->text(), !w.laLedColor->isHidden() };
}

QString TestRandomActions::violation(Check check, const Shown& before) const
{
    const CircuitControls& w = *m_ui;
    const Shown now = shown();
    if (check == Check::Unchanged && !(now == before))
        return QStringLiteral("the display changed without a refresh");

    if (!w.switchClosed()) {
        if (now.boxes
            != QStringList({ QStringLiteral(""), QStringLiteral(""), QStringLiteral("") }))
            return QStringLiteral("switch open, but the value boxes show %1")
                .arg(now.boxes.join(QLatin1Char(' ')));
        if (!now.labelShown || now.label != QLatin1String(" LED is off "))
            return QStringLiteral("switch open, but the label %1 \"%2\"")
                .arg(now.labelShown ? QStringLiteral("reads") : QStringLiteral("is hidden, with"))
                .arg(now.label);
        if (now.fill != w.formColor())
            return QStringLiteral("switch open, but the LED is filled with %1")
                .arg(now.fill.name());
        return {};
    }

    const int p1 = w.tbPot1->value(), p2 = w.tbPot2->value(), p3 = w.tbPot3->value();
    const TRGB rgb = PotsToRGB(p1, p2, p3);
    const QColor colour(rgb.Level[0], rgb.Level[1], rgb.Level[2]);
    const bool hex = w.mOptionsRGBHex->isChecked();
    const bool noBrightness = w.mOptionsNoBrightness->isChecked();
    // Display options show only at the next refresh; unless one surely happened, either state
    // of each option may still be on screen.
    const bool strict = check == Check::Strict;
    if (now.boxes != levelTexts(rgb, hex) && (strict || now.boxes != levelTexts(rgb, !hex))) {
        return QStringLiteral("the value boxes show %1 for the positions %2 %3 %4")
            .arg(now.boxes.join(QLatin1Char(' ')))
            .arg(p1)
            .arg(p2)
            .arg(p3);
    }
    if (now.fill != colour)
        return QStringLiteral("the LED is %1, not %2").arg(now.fill.name(), colour.name());
    const Qt::BrushStyle style = toQtBrush(BrightnessPattern(p1, p2, p3, noBrightness));
    if (now.style != style
        && (strict || now.style != toQtBrush(BrightnessPattern(p1, p2, p3, !noBrightness))))
        return QStringLiteral("the LED pattern is %1, not %2").arg(now.style).arg(style);
    if (const auto name = FindColorName(rgb)) {
        const QString expected
            = QStringLiteral(" LED color = %1 ").arg(QString::fromStdString(*name));
        if (!now.labelShown || now.label != expected)
            return QStringLiteral("the label should read \"%1\"").arg(expected);
    } else if (now.labelShown) {
        return QStringLiteral("the label \"%1\" shows for an unnamed colour").arg(now.label);
    }
    return {};
}

QString TestRandomActions::moveSlider(Check& check)
{
    QSlider* sliders[] = { m_ui->tbPot1, m_ui->tbPot2, m_ui->tbPot3 };
    QSlider* slider = sliders[m_random.bounded(3)];
    const int before = slider->value();
    QString what;
    switch (m_random.bounded(4)) {
    case 0: {
        // Mostly arbitrary positions, sometimes the ends, where off-by-one faults live.
        const int ends[] = { PotMin, PotMax, PotMin + 1, PotMax - 1 };
        const int value
            = m_random.bounded(4) == 0 ? ends[m_random.bounded(4)] : m_random.bounded(PotMax + 1);
        slider->setValue(value);
        what = QStringLiteral("set %1 to %2").arg(slider->objectName()).arg(value);
        break;
    }
    case 1: {
        const Qt::Key keys[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End };
        const Qt::Key key = keys[m_random.bounded(8)];
        QTest::keyClick(slider, key);
        what = QStringLiteral("key %1 on %2").arg(key, 0, 16).arg(slider->objectName());
        break;
    }
    case 2: {
        const int delta = m_random.bounded(2) ? 120 : -120;
        const QPointF at(slider->width() / 2.0, slider->height() / 2.0);
        QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        what = QStringLiteral("wheel %1 on %2").arg(delta).arg(slider->objectName());
        break;
    }
    default: {
        const QPoint at(m_random.bounded(slider->width()), slider->height() / 2);
        QTest::mouseClick(slider, Qt::LeftButton, {}, at);
        what = QStringLiteral("click %1 at x %2").arg(slider->objectName()).arg(at.x());
        break;
    }
    }
    check = slider->value() != before ? Check::Strict : Check::Unchanged;
    return what;
}

QString TestRandomActions::clickSwitch()
{
    // A real click through the window, anywhere on the lever's area, as a user makes it.
    PictureWidget* lever = m_ui->imSwitch;
    const QPoint inLever(m_random.bounded(lever->width()), m_random.bounded(lever->height()));
    QTest::mouseClick(
        m_window->windowHandle(), Qt::LeftButton, {}, lever->mapTo(m_window, inLever));
    return QStringLiteral("click the switch at %1,%2").arg(inLever.x()).arg(inLever.y());
}

QString TestRandomActions::triggerMenuItem(Check& check)
{
    static const char* const items[] = { "mSimulationResetAllOff", "mSimulationResetAllOn",
        "mSimulationResetRed", "mSimulationResetGreen", "mSimulationResetBlue", "mSimulationExit",
        "mOptionsLedCathode", "mOptionsLedAnode", "mOptionsRGBDec", "mOptionsRGBHex",
        "mOptionsNoBrightness", "mHelpHelp", "mHelpAbout" };
    const QString name = QLatin1String(items[m_random.bounded(int(std::size(items)))]);
    const qsizetype errorsBefore = m_capture->errorCount();
    m_ui->item(name)->trigger();

    const bool refreshes = name.startsWith(QLatin1String("mSimulationReset"))
        || name.startsWith(QLatin1String("mOptionsLed"));
    if (refreshes)
        check = m_capture->errorCount() == errorsBefore ? Check::Strict : Check::Loose;
    else
        check = Check::Unchanged;

    if (name == QLatin1String("mSimulationExit")) {
        // Exit closes the window; the user starts the program again, so to speak.
        if (m_window->isVisible())
            return QStringLiteral("Exit left the window open");
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window))
            return QStringLiteral("the window did not show again after Exit");
    }
    return name;
}

QString TestRandomActions::toggleHelp()
{
    if (fHelp->isVisible() && m_random.bounded(2)) {
        QTest::mouseClick(fHelp->btClose, Qt::LeftButton);
        return QStringLiteral("click Close on the help window");
    }
    m_ui->mHelpHelp->trigger();
    return QStringLiteral("toggle help");
}

const QByteArray& TestRandomActions::fixture(const QString& key)
{
    QByteArray& bytes = m_fixtures[key];
    if (!bytes.isEmpty())
        return bytes;
    if (key == QLatin1String("thumbnail"))
        bytes = withExifThumbnail(fixture(QStringLiteral("power_supply.jpg")));
    else if (key == QLatin1String("5000 x 5000"))
        bytes = withDeclaredSize(jpegBytes(QSize(64, 48)), QSize(5000, 5000));
    else if (key == QLatin1String("png"))
        bytes = pngBytes(QSize(217, 162));
    else
        bytes = sourceDataBytes(key);
    return bytes;
}

// Puts one of the kinds of file a classroom machine may hold under a picture's name.
QString TestRandomActions::changePicture(const QString& name)
{
    const QByteArray& jpeg = fixture(name);
    switch (m_random.bounded(16)) {
    case 0:
        m_data->remove(name);
        return QStringLiteral("remove %1").arg(name);
    case 1:
        m_data->write(name, {});
        return QStringLiteral("empty %1").arg(name);
    case 2:
        m_data->write(name, jpeg.left(m_random.bounded(int(jpeg.size()))));
        return QStringLiteral("truncate %1").arg(name);
    case 3:
        m_data->makeDirectory(name);
        return QStringLiteral("make %1 a directory").arg(name);
#ifdef Q_OS_WIN
    case 4:
    case 5:
        m_data->restore(name);
        m_data->holdWithoutSharing(name);
        return QStringLiteral("hold %1 open without sharing").arg(name);
    case 6:
    case 7:
        m_data->restore(name);
        m_data->lockFirstBytes(name);
        return QStringLiteral("lock the first bytes of %1").arg(name);
#else
    case 4:
        m_data->makeNamedPipe(name);
        return QStringLiteral("make %1 a named pipe").arg(name);
    case 5:
        m_data->makeSocket(name);
        return QStringLiteral("make %1 a socket").arg(name);
    case 6:
        m_data->makeLink(name, QStringLiteral("/dev/zero"));
        return QStringLiteral("link %1 to /dev/zero").arg(name);
    case 7:
        m_data->makeLink(name, QStringLiteral("nowhere"));
        return QStringLiteral("make %1 a dangling link").arg(name);
#endif
    case 8:
        m_data->writeSparse(name, jpeg, 300'000'000);
        return QStringLiteral("pad %1 to 300 MB").arg(name);
    case 9:
        m_data->write(name, fixture(QStringLiteral("5000 x 5000")));
        return QStringLiteral("make %1 declare 5000 x 5000").arg(name);
    case 10: {
        const QByteArray& whole = fixture(QStringLiteral("thumbnail"));
        m_data->write(name, whole.left(whole.size() - 1 - m_random.bounded(int(jpeg.size() / 2))));
        return QStringLiteral("cut %1 behind a thumbnail").arg(name);
    }
    case 11:
        m_data->write(name, fixture(QStringLiteral("png")));
        return QStringLiteral("put a PNG under %1").arg(name);
    case 12:
        m_data->write(name, fixture(QStringLiteral("thumbnail")));
        return QStringLiteral("give %1 a thumbnail").arg(name);
    default:
        m_data->restore(name);
        return QStringLiteral("restore %1").arg(name);
    }
}

// help.txt counts at the next start.
QString TestRandomActions::changeHelp()
{
    const QString name = QStringLiteral("help.txt");
    switch (m_random.bounded(8)) {
    case 0:
        m_data->remove(name);
        return QStringLiteral("remove help.txt");
#ifdef Q_OS_WIN
    case 1:
        m_data->restore(name);
        m_data->holdWithoutSharing(name);
        return QStringLiteral("hold help.txt open without sharing");
    case 2:
        m_data->restore(name);
        m_data->lockFirstBytes(name);
        return QStringLiteral("lock the first bytes of help.txt");
#else
    case 1:
        m_data->makeNamedPipe(name);
        return QStringLiteral("make help.txt a named pipe");
    case 2:
        m_data->makeLink(name, QStringLiteral("/dev/zero"));
        return QStringLiteral("link help.txt to /dev/zero");
#endif
    case 3:
        m_data->writeSparse(name, fixture(name), 300'000'000);
        return QStringLiteral("pad help.txt to 300 MB");
    case 4: {
        QStringEncoder encoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        m_data->write(name, encoder.encode(QString::fromUtf8(fixture(name))));
        return QStringLiteral("save help.txt as UTF-16");
    }
    default:
        m_data->restore(name);
        return QStringLiteral("restore help.txt");
    }
}

QString TestRandomActions::changeFile()
{
    const int which = m_random.bounded(5);
    if (which == 4)
        return changeHelp();
    return changePicture(
        which % 2 ? QStringLiteral("power_supply.jpg") : QStringLiteral("power_supply2.jpg"));
}

// The user ends the program and starts it again: a new circuit and a new read of help.txt.
QString TestRandomActions::startAgain()
{
    m_ui.reset();
    m_windows = ZarnovWindows();
    m_windows = startZarnov();
    started();
    if (!QTest::qWaitForWindowExposed(m_window))
        return QStringLiteral("the window did not show after a new start");
    return QStringLiteral("start again");
}

QString TestRandomActions::act(Check& check)
{
    const int kind = m_random.bounded(100);
    if (kind < 45)
        return moveSlider(check);
    if (kind < 60) {
        check = Check::Strict; // the switch handler always refreshes
        return clickSwitch();
    }
    if (kind < 88)
        return triggerMenuItem(check);
    if (kind < 99) {
        check = Check::Unchanged;
        return kind < 93 ? toggleHelp() : changeFile();
    }
    check = Check::Strict; // a new start shows the LED off
    return startAgain();
}

void TestRandomActions::randomSequence()
{
    failOnQtWarnings();
    bool given = false;
    const int seedValue = qEnvironmentVariableIntValue("ZARNOV_RANDOM_SEED", &given);
    const quint32 seed = given ? quint32(seedValue) : 20261222u;
    const int count = actionCount();
    m_random.seed(seed);
    qInfo("seed %u, %d actions", seed, count);

    m_data = std::make_unique<DataDirectory>();
    m_capture = std::make_unique<MessageCapture>();
    m_windows = startZarnov();
    started();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(fHelp);

    // Only the data files can fail here; every report names one and the folder it was looked in.
    const QString folder = QFileInfo(m_data->path()).canonicalFilePath();
    HangGuard guard;
    for (int i = 0; i < count; ++i) {
        guard.arm(QStringLiteral("seed %1, action %2").arg(seed).arg(i));
        const Shown before = shown();
        Check check = Check::Strict;
        const QString action = act(check);
        if (qEnvironmentVariableIsSet("ZARNOV_RANDOM_TRACE"))
            qInfo("%d: %s", i, qPrintable(action));
        const QString wrong = violation(check, before);
        if (!wrong.isEmpty()) {
            QFAIL(qPrintable(
                QStringLiteral("seed %1, action %2 (%3): %4").arg(seed).arg(i).arg(action, wrong)));
        }
        // Now and then compare with what is really painted, not only with the state.
        if (i % 200 == 0 && m_ui->switchClosed() && m_ui->shLed->brushStyle() == Qt::SolidPattern) {
            const QPoint centre = m_ui->shLed->rect().center();
            QCOMPARE(grabbedColour(m_ui->shLed, centre), m_ui->shLed->brushColor());
        }
        // Checked as they come, so that a long run keeps no list of them.
        for (const Message& message : std::as_const(m_capture->messages)) {
            if (message.kind != MessageKind::Error)
                continue;
            QVERIFY2(message.text.contains(QLatin1String("power_supply"))
                    || message.text.contains(QLatin1String("help.txt")),
                qPrintable(message.text));
            QCOMPARE(message.informativeText, folder);
        }
        m_capture->messages.clear();
    }
    m_ui.reset();
    m_windows = ZarnovWindows();
    m_capture.reset();
    m_data.reset();
}

void TestRandomActions::started()
{
    m_window = mainWindowOf(m_windows);
    m_ui = std::make_unique<CircuitControls>(m_window);
}

int main(int argc, char** argv)
{
    // The test function's time limit grows with the run: a minute, and 5 ms an action, which a
    // sanitizer build keeps. A single action that hangs is caught by the watchdog in any case.
    const qint64 limit = 60000 + 5 * qint64(actionCount());
    if (qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT") < limit)
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limit));
    QApplication app(argc, argv);
    TestRandomActions test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_randomactions.moc"
