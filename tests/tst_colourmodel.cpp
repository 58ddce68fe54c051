#include "colour/colourmodel.h"

#include <QTest>

#include <set>

class TestColourModel : public QObject {
    Q_OBJECT

private slots:
    void potsToLevel_data();
    void potsToLevel();
    void everyPositionRoundsToNearestEven();
    void channelsKeepTheirPlaces();
    void hexByte_data();
    void hexByte();
    void brightnessPattern_data();
    void brightnessPattern();
    void colourName_data();
    void colourName();
    void everyTableRowIsFoundByItsOwnLevels();
};

void TestColourModel::potsToLevel_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("hex");

    QTest::newRow("zero") << 0 << 0 << "00";
    QTest::newRow("19 rounds down") << 19 << 0 << "00";
    QTest::newRow("20 rounds up") << 20 << 1 << "01";
    QTest::newRow("half 1000 to even 26") << 1000 << 26 << "1A";
    QTest::newRow("half 3000 to even 76") << 3000 << 76 << "4C";
    QTest::newRow("half 5000 to even 128") << 5000 << 128 << "80";
    QTest::newRow("half 7000 to even 178") << 7000 << 178 << "B2";
    QTest::newRow("half 9000 to even 230") << 9000 << 230 << "E6";
    QTest::newRow("9980") << 9980 << 254 << "FE";
    QTest::newRow("9981") << 9981 << 255 << "FF";
    QTest::newRow("full") << 10000 << 255 << "FF";
}

void TestColourModel::potsToLevel()
{
    QFETCH(int, position);
    QFETCH(int, level);
    QFETCH(QString, hex);

    // The same position in each channel in turn, the others at a different value.
    for (int channel = 0; channel < 3; ++channel) {
        std::array<int, 3> pots { 4321, 4321, 4321 };
        pots[channel] = position;
        const TRGB rgb = PotsToRGB(pots[0], pots[1], pots[2]);
        QCOMPARE(rgb.Level[channel], level);
        QCOMPARE(QString::fromStdString(rgb.Hex[channel]), hex);
    }
}

void TestColourModel::everyPositionRoundsToNearestEven()
{
    // Exact integer reasoning: level L is right when |255 p - 10000 L| < 5000, or equal to 5000
    // with L even. This catches round-half-up, truncation and float drift alike.
    int halves = 0;
    for (int p = PotMin; p <= PotMax; ++p) {
        const int level = PotsToRGB(p, 0, 0).Level[0];
        const long long distance = 255LL * p - 10000LL * level;
        const long long twice = distance < 0 ? -distance : distance;
        if (twice == 5000) {
            ++halves;
            QVERIFY2(level % 2 == 0, qPrintable(QStringLiteral("position %1").arg(p)));
        } else {
            QVERIFY2(twice < 5000, qPrintable(QStringLiteral("position %1").arg(p)));
        }
        QVERIFY(level >= 0 && level <= 255);
    }
    QCOMPARE(halves, 5);
}

void TestColourModel::channelsKeepTheirPlaces()
{
    const TRGB rgb = PotsToRGB(10000, 5000, 0);
    QCOMPARE(rgb.Level[0], 255);
    QCOMPARE(rgb.Level[1], 128);
    QCOMPARE(rgb.Level[2], 0);
    QCOMPARE(rgb.Color, 0x0080FFu);
    QCOMPARE(PotsToRGB(0, 0, 10000).Color, 0xFF0000u);
    QCOMPARE(PotsToRGB(100, 200, 300).Color, 3u + 256u * 5u + 65536u * 8u);
}

void TestColourModel::hexByte_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "00";
    QTest::newRow("10") << 10 << "0A";
    QTest::newRow("15") << 15 << "0F";
    QTest::newRow("16") << 16 << "10";
    QTest::newRow("171") << 171 << "AB";
    QTest::newRow("255") << 255 << "FF";
}

void TestColourModel::hexByte()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(HexByte(level)), text);
}

void TestColourModel::brightnessPattern_data()
{
    QTest::addColumn<int>("p1");
    QTest::addColumn<int>("p2");
    QTest::addColumn<int>("p3");
    QTest::addColumn<bool>("noBrightness");
    QTest::addColumn<int>("pattern");

    QTest::newRow("all off hatched") << 0 << 0 << 0 << false << int(bsBDiagonal);
    QTest::newRow("all 1999 hatched") << 1999 << 1999 << 1999 << false << int(bsBDiagonal);
    QTest::newRow("red 2000 cross") << 2000 << 0 << 0 << false << int(bsDiagCross);
    QTest::newRow("green 3999 cross") << 0 << 3999 << 0 << false << int(bsDiagCross);
    QTest::newRow("all 3000 cross") << 3000 << 3000 << 3000 << false << int(bsDiagCross);
    QTest::newRow("blue 4000 solid") << 0 << 0 << 4000 << false << int(bsSolid);
    QTest::newRow("largest decides") << 1000 << 1000 << 4000 << false << int(bsSolid);
    QTest::newRow("disabled dark") << 0 << 0 << 0 << true << int(bsSolid);
    QTest::newRow("disabled dim") << 3000 << 3000 << 3000 << true << int(bsSolid);
}

void TestColourModel::brightnessPattern()
{
    QFETCH(int, p1);
    QFETCH(int, p2);
    QFETCH(int, p3);
    QFETCH(bool, noBrightness);
    QFETCH(int, pattern);
    QCOMPARE(int(BrightnessPattern(p1, p2, p3, noBrightness)), pattern);
}

void TestColourModel::colourName_data()
{
    QTest::addColumn<int>("p1");
    QTest::addColumn<int>("p2");
    QTest::addColumn<int>("p3");
    QTest::addColumn<QString>("name"); // empty: no name

    QTest::newRow("red") << 10000 << 0 << 0 << "red";
    QTest::newRow("black, last row") << 0 << 0 << 0 << "black";
    QTest::newRow("white") << 10000 << 10000 << 10000 << "white";
    QTest::newRow("magenta") << 10000 << 0 << 10000 << "magenta";
    QTest::newRow("cyan") << 0 << 10000 << 10000 << "cyan";
    QTest::newRow("lime is full green") << 0 << 10000 << 0 << "lime";
    QTest::newRow("gray at the half") << 5000 << 5000 << 5000 << "gray";
    QTest::newRow("orange") << 10000 << 6471 << 0 << "orange";
    QTest::newRow("levels 1 2 3 unnamed") << 40 << 80 << 118 << "";
    QTest::newRow("dim gray unnamed") << 3000 << 3000 << 3000 << "";
}

void TestColourModel::colourName()
{
    QFETCH(int, p1);
    QFETCH(int, p2);
    QFETCH(int, p3);
    QFETCH(QString, name);

    const auto found = FindColorName(PotsToRGB(p1, p2, p3));
    if (name.isEmpty())
        QVERIFY(!found);
    else
        QCOMPARE(QString::fromStdString(found.value_or("<none>")), name);
}

void TestColourModel::everyTableRowIsFoundByItsOwnLevels()
{
    // Builds each row's record from its code: a code with lower-case digits, a duplicate or a
    // row the search never reaches shows up.
    std::set<std::string> codes;
    for (int row = 0; row < NamedColorCount; ++row) {
        const std::string code = ColorCodes[row];
        QCOMPARE(code.size(), std::size_t(7));
        QVERIFY(codes.insert(code).second);
        TRGB rgb;
        for (int channel = 0; channel < 3; ++channel) {
            rgb.Level[channel] = std::stoi(code.substr(1 + 2 * channel, 2), nullptr, 16);
            rgb.Hex[channel] = HexByte(rgb.Level[channel]);
        }
        QCOMPARE(QString::fromStdString(FindColorName(rgb).value_or("<none>")),
            QString::fromUtf8(ColorNames[row]));
    }
    QCOMPARE(QString::fromUtf8(ColorNames[0]), QStringLiteral("pink"));
    QCOMPARE(QString::fromUtf8(ColorNames[39]), QStringLiteral("black"));
}

QTEST_APPLESS_MAIN(TestColourModel)
#include "tst_colourmodel.moc"
