// SPDX-License-Identifier: MIT
// Straight edges come out solid at every scale: across the board's outline and across a wire,
// the grabbed window holds only ink, paper and the form's own colour, never the grey of an
// antialiased edge. Runs once per scale factor, at some of the zoom steps, at a zoom between
// steps and in full screen, whose zoom is whatever fits the screen (see CMakeLists.txt).
#include "testsupport.h"

#include "app/designscale.h"
#include "circuit/circuitboard.h"
#include "circuit/windowzoom.h"

#include <QAction>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QRgb Ink = qRgb(0, 0, 0);
const QRgb Paper = qRgb(255, 255, 255);

// One line of device pixels across an edge, from `from` in steps of `step`.
QList<QRgb> scan(const QImage& image, QPoint from, const QPoint& step, int count)
{
    QList<QRgb> pixels;
    for (int i = 0; i < count; ++i, from += step)
        pixels.append(image.pixel(from) | 0xFF000000);
    return pixels;
}

QString describe(const QList<QRgb>& pixels)
{
    QStringList names;
    for (QRgb p : pixels)
        names.append(QColor(p).name());
    return names.join(QLatin1Char(' '));
}

} // namespace

class TestCrispEdges : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boardOutlineIsSolid_data();
    void boardOutlineIsSolid();
    void wiresAreSolid_data();
    void wiresAreSolid();
    void pictureLeadsMeetTheirWires_data();
    void pictureLeadsMeetTheirWires();
    void valueBoxFramesAreSolid_data();
    void valueBoxFramesAreSolid();

private:
    QWidget* control(const QString& name) const;
    // A point of the board in logical pixels, as a device pixel of the grabbed window.
    QPoint device(const QPointF& boardPoint) const;
    // Checks that the pixels are `outside`, then `thickness` logical pixels of ink, then
    // `inside`, with nothing in between.
    void verifySolidEdge(
        const QList<QRgb>& pixels, QRgb outside, QRgb inside, qreal thickness, QRgb ink = Ink);

    QImage m_shot;
    qreal m_ratio = 1;
};

void TestCrispEdges::init()
{
    setUpWindowTest(false);
    QVERIFY(showCircuitWindow());
    const qreal zoom = qEnvironmentVariable("ZARNOV_TEST_ZOOM", QStringLiteral("1")).toDouble();
    ui().zoom().zoomTo(zoom);
    QCOMPARE(scale().zoom(), zoom);
    if (qEnvironmentVariableIsSet("ZARNOV_TEST_FULLSCREEN")) {
        ui().item(QStringLiteral("mOptionsFullScreen"))->trigger();
        QTRY_COMPARE(circuitWindow()->geometry(), circuitWindow()->screen()->geometry());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Not one of the steps: the edges must not rely on a round factor.
        QVERIFY2(std::abs(scale().zoom() * 100 - std::round(scale().zoom() * 100)) > 0.01,
            qPrintable(QString::number(scale().zoom())));
    }
    m_shot = circuitWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    m_ratio = m_shot.devicePixelRatio();
    // The ratio the run asks for: a scale factor, or the display's DPI where the platform
    // takes it from the system (ZARNOV_TEST_RATIO).
    const qreal expected = qEnvironmentVariable(
        "ZARNOV_TEST_RATIO", qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")))
                               .toDouble();
    QCOMPARE(m_ratio, expected);
}

void TestCrispEdges::cleanup() { tearDownWindowTest(); }

QWidget* TestCrispEdges::control(const QString& name) const
{
    return circuitWindow()->centralWidget()->findChild<QWidget*>(name);
}

QPoint TestCrispEdges::device(const QPointF& boardPoint) const
{
    const QPointF inWindow
        = boardPoint + QPointF(circuitWindow()->centralWidget()->mapTo(circuitWindow(), QPoint()));
    return QPoint(int(std::floor(inWindow.x() * m_ratio)), int(std::floor(inWindow.y() * m_ratio)));
}

void TestCrispEdges::verifySolidEdge(
    const QList<QRgb>& pixels, QRgb outside, QRgb inside, qreal thickness, QRgb ink)
{
    int i = 0;
    while (i < pixels.size() && pixels[i] == outside)
        ++i;
    const int inkStart = i;
    while (i < pixels.size() && pixels[i] == ink)
        ++i;
    const int inkPixels = i - inkStart;
    while (i < pixels.size() && pixels[i] == inside)
        ++i;
    QVERIFY2(i == pixels.size(), qPrintable(QStringLiteral("not solid: ") + describe(pixels)));
    QVERIFY2(inkStart > 0 && inkPixels > 0 && pixels.constLast() == inside,
        qPrintable(QStringLiteral("edge not inside the scan: ") + describe(pixels)));
    // Whole device pixels: the thickness rounds one way or the other, never to a blur.
    const qreal expected = thickness * m_ratio;
    QVERIFY2(inkPixels >= std::floor(expected) && inkPixels <= std::ceil(expected) + 1,
        qPrintable(QStringLiteral("%1 ink pixels for %2: ").arg(inkPixels).arg(expected)
            + describe(pixels)));
}

void TestCrispEdges::boardOutlineIsSolid_data()
{
    // Where to cross the outline, as a fraction along the edge.
    QTest::addColumn<QString>("edge");
    QTest::addColumn<qreal>("along");
    for (const char* edge : { "top", "bottom", "left", "right" }) {
        for (const qreal along : { 0.1, 0.37, 0.5, 0.83 })
            QTest::addRow("%s at %.2f", edge, along) << QString::fromLatin1(edge) << along;
    }
}

void TestCrispEdges::boardOutlineIsSolid()
{
    QFETCH(QString, edge);
    QFETCH(qreal, along);
    const QRect board = control(QStringLiteral("Shape22"))->geometry();
    const QRgb form = ui().formColor().rgb();
    const int reach = int(std::ceil(3 * m_ratio)); // device pixels scanned either side
    QPoint from;
    QPoint step;
    if (edge == QLatin1String("top") || edge == QLatin1String("bottom")) {
        const qreal x = board.left() + along * board.width();
        const bool top = edge == QLatin1String("top");
        from = device(QPointF(x, top ? board.top() : board.top() + board.height()))
            - QPoint(0, top ? reach : -reach);
        step = QPoint(0, top ? 1 : -1);
    } else {
        const qreal y = board.top() + along * board.height();
        const bool left = edge == QLatin1String("left");
        from = device(QPointF(left ? board.left() : board.left() + board.width(), y))
            - QPoint(left ? reach : -reach, 0);
        step = QPoint(left ? 1 : -1, 0);
    }
    verifySolidEdge(scan(m_shot, from, step, 2 * reach + 1), form, Paper, 1);
}

void TestCrispEdges::wiresAreSolid_data()
{
    // A wire and where to cross it, as a fraction along it, clear of dots and pictures.
    QTest::addColumn<QString>("wire");
    QTest::addColumn<qreal>("along");
    QTest::newRow("upper rail") << "Shape2" << 0.15;
    QTest::newRow("lower rail") << "Shape21" << 0.3;
    QTest::newRow("left edge") << "Shape1" << 0.6;
    QTest::newRow("cross wire") << "Shape9" << 0.25;
    QTest::newRow("to the red leg") << "Shape30" << 0.5;
    QTest::newRow("to the blue leg") << "Shape40" << 0.5;
    QTest::newRow("green drop") << "Shape23" << 0.3;
    QTest::newRow("blue drop") << "Shape20" << 0.5;
    QTest::newRow("to the switch") << "Shape32" << 0.5;
}

void TestCrispEdges::wiresAreSolid()
{
    QFETCH(QString, wire);
    QFETCH(qreal, along);
    const QRect r = control(wire)->geometry();
    const bool horizontal = r.width() > r.height();
    const int reach = int(std::ceil(3 * m_ratio));
    const int count = 2 * reach + int(std::ceil((horizontal ? r.height() : r.width()) * m_ratio));
    QPoint from;
    QPoint step;
    if (horizontal) {
        from = device(QPointF(r.left() + along * r.width(), r.top())) - QPoint(0, reach);
        step = QPoint(0, 1);
    } else {
        from = device(QPointF(r.left(), r.top() + along * r.height())) - QPoint(reach, 0);
        step = QPoint(1, 0);
    }
    verifySolidEdge(
        scan(m_shot, from, step, count), Paper, Paper, horizontal ? r.height() : r.width());
}

void TestCrispEdges::pictureLeadsMeetTheirWires_data()
{
    // A wire that runs into a driver picture, and a design x inside that picture where the
    // same line goes on as the picture's own lead, clear of its resistor and dots.
    QTest::addColumn<QString>("wire");
    QTest::addColumn<int>("leadX");
    QTest::newRow("first stage") << "Shape3" << 210;
    QTest::newRow("second stage") << "Shape5" << 585;
    QTest::newRow("third stage") << "Shape7" << 960;
}

void TestCrispEdges::pictureLeadsMeetTheirWires()
{
    // The lead inside the picture covers the same rows of device pixels as the wire outside
    // it: the two meet without a step. At a fractional scale Qt rounds a widget's edges and a
    // fill's edges each its own way, so there they may differ by one device pixel.
    if (m_ratio != std::round(m_ratio))
        QSKIP("leads and wires are rounded alike only at whole scale factors");
    QFETCH(QString, wire);
    QFETCH(int, leadX);
    const QRect r = control(wire)->geometry();
    const int reach = int(std::ceil(3 * m_ratio));
    const int count = 2 * reach + int(std::ceil(r.height() * m_ratio));
    const auto inkRows = [&](qreal x) {
        const QPoint from = device(QPointF(x, r.top())) - QPoint(0, reach);
        const QList<QRgb> pixels = scan(m_shot, from, QPoint(0, 1), count);
        QList<int> rows;
        for (int i = 0; i < pixels.size(); ++i) {
            if (pixels[i] == Ink)
                rows.append(from.y() + i);
        }
        return rows;
    };
    const QList<int> wireRows = inkRows(r.left() + r.width() / 2.0);
    QVERIFY(!wireRows.isEmpty());
    QCOMPARE(inkRows(scale().dp(leadX) + 0.5), wireRows);
}

void TestCrispEdges::valueBoxFramesAreSolid_data()
{
    // A box and one of its edges, crossed where no digit can reach the scan.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("edge");
    for (const char* box : { "edPot1", "edBlue" }) {
        for (const char* edge : { "top", "bottom", "left", "right" })
            QTest::addRow("%s %s", box, edge)
                << QString::fromLatin1(box) << QString::fromLatin1(edge);
    }
}

void TestCrispEdges::valueBoxFramesAreSolid()
{
    // The boxes sit on the window, not on the paper: from the window's background through one
    // solid line of the frame's colour to the box's own background, with no blend between.
    QFETCH(QString, box);
    QFETCH(QString, edge);
    QWidget* widget = control(box);
    QVERIFY(widget);
    widget->setProperty("text", QStringLiteral("10000"));
    m_shot = circuitWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = widget->geometry();
    // The lowest boxes sit a few design pixels above the window's edge, which at a small zoom
    // leaves less than the usual reach below them.
    const int below = m_shot.height() - 1 - device(QPointF(0, r.top() + r.height())).y();
    const int reach = std::min(int(std::ceil(3 * m_ratio)), below);
    QPoint from;
    QPoint step;
    if (edge == QLatin1String("top") || edge == QLatin1String("bottom")) {
        const bool top = edge == QLatin1String("top");
        from = device(QPointF(r.left() + r.width() / 2.0, top ? r.top() : r.top() + r.height()))
            - QPoint(0, top ? reach : -reach);
        step = QPoint(0, top ? 1 : -1);
    } else {
        const bool left = edge == QLatin1String("left");
        from = device(QPointF(left ? r.left() : r.left() + r.width(), r.top() + 3))
            - QPoint(left ? reach : -reach, 0);
        step = QPoint(left ? 1 : -1, 0);
    }
    const QList<QRgb> pixels = scan(m_shot, from, step, 2 * reach + 1);
    const QRgb outside = circuitWindow()->palette().color(QPalette::Window).rgb();
    const QRgb inside = widget->palette().color(QPalette::Base).rgb();
    const auto frame
        = std::find_if(pixels.cbegin(), pixels.cend(), [outside](QRgb p) { return p != outside; });
    QVERIFY2(frame != pixels.cend() && *frame != inside,
        qPrintable(QStringLiteral("no frame: ") + describe(pixels)));
    verifySolidEdge(pixels, outside, inside, 1, *frame);
}

QTEST_MAIN(TestCrispEdges)
#include "tst_crispedges.moc"
