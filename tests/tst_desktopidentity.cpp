// SPDX-License-Identifier: MIT
#include "testsupport.h"

#include "app/desktopidentity.h"
#include "help/help.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Which channel outweighs both others clearly: 'r', 'g' or 'b', else '-'.
char dominantChannel(const QColor& colour)
{
    const int r = colour.red();
    const int g = colour.green();
    const int b = colour.blue();
    const int margin = 40;
    if (r > g + margin && r > b + margin)
        return 'r';
    if (g > r + margin && g > b + margin)
        return 'g';
    if (b > r + margin && b > g + margin)
        return 'b';
    return '-';
}

// The program's icon is an RGB LED whose dome and rim shade from red on the left through green
// to blue on the right, on a transparent square. Checks that at one pixel size, with the places
// given on a 64-unit square.
void verifyLedIcon(const QIcon& icon, int size)
{
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    const auto at = [&](qreal x, qreal y) {
        return image.pixelColor(int(x * size / 64), int(y * size / 64));
    };
    QCOMPARE(at(0, 0).alpha(), 0);
    QCOMPARE(at(63, 0).alpha(), 0);
    QCOMPARE(at(0, 63).alpha(), 0);
    // Along the rim, left, middle and right.
    QCOMPARE(at(18, 41.5).alpha(), 255);
    QCOMPARE(dominantChannel(at(18, 41.5)), 'r');
    QCOMPARE(dominantChannel(at(32, 41.5)), 'g');
    QCOMPARE(dominantChannel(at(46, 41.5)), 'b');
}

// An icon theme that draws the program as a plain magenta square, as a desktop's own theme may.
void writeMagentaTheme(const QString& searchPath)
{
    const QDir theme(searchPath + QLatin1String("/hicolor"));
    QVERIFY(theme.mkpath(QStringLiteral("48x48/apps")));
    QFile index(theme.filePath(QStringLiteral("index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                "[48x48/apps]\nSize=48\nContext=Applications\nType=Threshold\n");
    index.close();
    QImage magenta(48, 48, QImage::Format_ARGB32);
    magenta.fill(QColor(255, 0, 255));
    QVERIFY(magenta.save(theme.filePath(QStringLiteral("48x48/apps/org.zarnov.Zarnov.png"))));
}

} // namespace

class TestDesktopIdentity : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void builtInIconWhereNoThemeHoldsIt_data();
    void builtInIconWhereNoThemeHoldsIt();
    void themeIconComesFirst();
    void everyWindowShowsTheIcon_data();
    void everyWindowShowsTheIcon();
    void fullIconOnceTheWindowHasPainted_data();
    void fullIconOnceTheWindowHasPainted();
    void desktopFileNameNamesTheLauncher();

private:
    // An icon theme of our own in place of the machine's, so that no installed copy of the
    // program's icon takes part unless a test puts one there.
    std::unique_ptr<QTemporaryDir> m_themes;
    QStringList m_previousSearchPaths;
    QStringList m_previousFallbackPaths;
    QString m_previousTheme;
};

void TestDesktopIdentity::init()
{
    failOnQtWarnings();
    m_previousSearchPaths = QIcon::themeSearchPaths();
    m_previousFallbackPaths = QIcon::fallbackSearchPaths();
    m_previousTheme = QIcon::themeName();
    m_themes = std::make_unique<QTemporaryDir>();
    QVERIFY(m_themes->isValid());
    QIcon::setThemeSearchPaths({ m_themes->path() });
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(QStringLiteral("hicolor"));
}

void TestDesktopIdentity::cleanup()
{
    QIcon::setThemeSearchPaths(m_previousSearchPaths);
    QIcon::setFallbackSearchPaths(m_previousFallbackPaths);
    QIcon::setThemeName(m_previousTheme);
    m_themes.reset();
    // Each test starts as a program that has not named itself yet.
    QApplication::setWindowIcon(QIcon());
    QGuiApplication::setDesktopFileName(QString());
}

void TestDesktopIdentity::builtInIconWhereNoThemeHoldsIt_data()
{
    // The sizes the install puts in the icon theme: window title bars take the small ones, task
    // switchers the large ones.
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("32") << 32;
    QTest::newRow("48") << 48;
    QTest::newRow("64") << 64;
    QTest::newRow("128") << 128;
    QTest::newRow("256") << 256;
}

void TestDesktopIdentity::builtInIconWhereNoThemeHoldsIt()
{
    QFETCH(int, size);
    const QIcon icon = applicationIcon();
    // Drawn at that size, not scaled from another one.
    QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
        qPrintable(QStringLiteral("%1 sizes").arg(icon.availableSizes().size())));
    verifyLedIcon(icon, size);
}

void TestDesktopIdentity::themeIconComesFirst()
{
    // A desktop whose icon theme draws the program its own way: that drawing wins.
    writeMagentaTheme(m_themes->path());
    QCOMPARE(
        applicationIcon().pixmap(QSize(48, 48)).toImage().pixelColor(10, 30), QColor(255, 0, 255));
    setFullWindowIcon();
    QCOMPARE(QApplication::windowIcon().pixmap(QSize(48, 48)).toImage().pixelColor(24, 24),
        QColor(255, 0, 255));
}

void TestDesktopIdentity::everyWindowShowsTheIcon_data()
{
    QTest::addColumn<QString>("window");
    // Task switchers take the circuit window's large sizes; the other windows' frames show
    // theirs small, and a new box must not wait for the large ones.
    QTest::addColumn<int>("largestSize");
    QTest::newRow("circuit window") << QStringLiteral("circuit") << 256;
    QTest::newRow("help window") << QStringLiteral("help") << 32;
    QTest::newRow("About box") << QStringLiteral("about") << 32;
}

void TestDesktopIdentity::everyWindowShowsTheIcon()
{
    QFETCH(QString, window);
    QFETCH(int, largestSize);
    const DataDirectory data;
    MessageCapture capture;
    const ZarnovWindows windows = startZarnov();
    const CircuitControls circuit(mainWindowOf(windows));
    QVERIFY(capture.messages.isEmpty());
    // The icon follows the first frame.
    QVERIFY(QTest::qWaitForWindowExposed(circuit.window));
    QTRY_VERIFY(!circuit.window->windowIcon().isNull());

    QIcon icon;
    std::unique_ptr<QMessageBox> box;
    if (window == QLatin1String("circuit")) {
        icon = circuit.window->windowIcon();
    } else if (window == QLatin1String("help")) {
        circuit.mHelpHelp->trigger();
        QVERIFY(windows.help->isVisible());
        icon = windows.help->windowIcon();
    } else {
        circuit.mHelpAbout->trigger();
        QCOMPARE(capture.messages.size(), 1);
        box = createMessageBox(capture.messages.first(), circuit.window);
        icon = box->windowIcon();
        // The box's own picture stays the information icon.
        QCOMPARE(box->icon(), QMessageBox::Information);
    }
    verifyLedIcon(icon, 32);
    int largest = 0;
    for (const QSize& size : icon.availableSizes())
        largest = std::max(largest, size.width());
    QCOMPARE(largest, largestSize);
}

void TestDesktopIdentity::fullIconOnceTheWindowHasPainted_data()
{
    QTest::addColumn<bool>("themeHoldsIt");
    QTest::newRow("no theme holds it: every built-in size") << false;
    QTest::newRow("the theme holds it: the theme's") << true;
}

void TestDesktopIdentity::fullIconOnceTheWindowHasPainted()
{
    QFETCH(bool, themeHoldsIt);
    if (themeHoldsIt)
        writeMagentaTheme(m_themes->path());
    const DataDirectory data;
    MessageCapture capture;
    const ZarnovWindows windows = startZarnov();
    QMainWindow* main = mainWindowOf(windows);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTRY_VERIFY(!main->windowIcon().isNull());
    if (themeHoldsIt) {
        QTRY_COMPARE(main->windowIcon().pixmap(QSize(48, 48)).toImage().pixelColor(24, 24),
            QColor(255, 0, 255));
    } else {
        // Task switchers take the large sizes.
        QTRY_VERIFY(main->windowIcon().availableSizes().contains(QSize(256, 256)));
        verifyLedIcon(main->windowIcon(), 256);
    }
    QVERIFY(capture.messages.isEmpty());
}

void TestDesktopIdentity::desktopFileNameNamesTheLauncher()
{
    const DataDirectory data;
    MessageCapture capture;
    const ZarnovWindows windows = startZarnov();
    // The desktop looks for "<desktop file name>.desktop" to tie the window to its launcher.
    const QString id = QGuiApplication::desktopFileName();
    QCOMPARE(id, QStringLiteral("org.zarnov.Zarnov"));
    QCOMPARE(applicationId(), id);
    const QDir packaging(QStringLiteral(ZARNOV_PACKAGING_DIR));
    QVERIFY(packaging.exists(id + QLatin1String(".desktop.in")));
    QVERIFY(packaging.exists(id + QLatin1String(".svg")));
    QFile metainfo(packaging.filePath(id + QLatin1String(".metainfo.xml")));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QByteArray xml = metainfo.readAll();
    QVERIFY(xml.contains("<id>" + id.toUtf8() + "</id>"));
    QVERIFY(xml.contains(">" + id.toUtf8() + ".desktop</launchable>"));
}

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktopidentity.moc"
