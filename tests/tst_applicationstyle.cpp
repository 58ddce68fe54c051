// SPDX-License-Identifier: MIT
// The application's style draws a right-to-left menu's shortcuts as the keys are pressed:
// "Ctrl++", not "++Ctrl". What the style draws is recorded run by run with its place, and read
// from left to right as the eye reads it.
#include "app/applicationstyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMap>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QTextItem>

namespace {

// A paint engine that keeps each run of text drawn, by its left edge.
class TextRecorder : public QPaintEngine {
public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        runs.insert(p.x() + state->transform().dx(), item.text());
    }
    Type type() const override { return User; }

    QMap<qreal, QString> runs;
};

class RecordingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 400;
        case PdmHeight:
            return 40;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 32;
        }
    }
    mutable TextRecorder engine;
};

} // namespace

class TestApplicationStyle : public QObject {
    Q_OBJECT

private slots:
    void rightToLeftShortcutsReadAsPressed_data();
    void rightToLeftShortcutsReadAsPressed();
};

void TestApplicationStyle::rightToLeftShortcutsReadAsPressed_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("keys");
    QTest::newRow("zoom in") << QStringLiteral("تكبير") << QStringLiteral("Ctrl++");
    QTest::newRow("zoom out") << QStringLiteral("تصغير") << QStringLiteral("Ctrl+-");
    QTest::newRow("actual size") << QStringLiteral("الحجم الفعلي") << QStringLiteral("Ctrl+0");
    QTest::newRow("copy picture") << QStringLiteral("نسخ") << QStringLiteral("Ctrl+Shift+C");
}

void TestApplicationStyle::rightToLeftShortcutsReadAsPressed()
{
    QFETCH(QString, caption);
    QFETCH(QString, keys);
    const ApplicationStyle style;
    QStyleOptionMenuItem item;
    item.direction = Qt::RightToLeft;
    item.rect = QRect(0, 0, 400, 40);
    item.palette = QApplication::palette();
    item.font = QApplication::font();
    item.fontMetrics = QFontMetrics(item.font);
    item.state = QStyle::State_Enabled;
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.text = caption + QLatin1Char('\t') + keys;
    item.reservedShortcutWidth = item.fontMetrics.horizontalAdvance(keys) + 20;

    RecordingDevice device;
    {
        QPainter painter(&device);
        // As a menu's own painter is, in a right-to-left language.
        painter.setLayoutDirection(Qt::RightToLeft);
        style.drawControl(QStyle::CE_MenuItem, &item, &painter);
    }
    // The shortcut is drawn at the left of a right-to-left item, before the caption.
    QString seen;
    for (const QString& run : std::as_const(device.engine.runs))
        seen += run;
    seen.remove(QChar(0x200E));
    QVERIFY2(seen.startsWith(keys), qPrintable(seen));
}

QTEST_MAIN(TestApplicationStyle)
#include "tst_applicationstyle.moc"
