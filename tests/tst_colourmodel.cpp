// SPDX-License-Identifier: MIT
// The colour model and the display decisions, built and run without any Qt module.
#include "minitest.h"

#include "colour/colourmodel.h"
#include "colour/leddisplay.h"

#include <array>
#include <set>
#include <string>

namespace {

void potsToLevel()
{
    struct Row {
        const char* name;
        int position;
        int level;
        const char* hex;
    };
    const Row rows[] = {
        { "zero", 0, 0, "00" },
        { "19 rounds down", 19, 0, "00" },
        { "20 rounds up", 20, 1, "01" },
        { "half 1000 to even 26", 1000, 26, "1A" },
        { "half 3000 to even 76", 3000, 76, "4C" },
        { "half 5000 to even 128", 5000, 128, "80" },
        { "half 7000 to even 178", 7000, 178, "B2" },
        { "half 9000 to even 230", 9000, 230, "E6" },
        { "9980", 9980, 254, "FE" },
        { "9981", 9981, 255, "FF" },
        { "full", 10000, 255, "FF" },
    };
    for (const Row& r : rows) {
        minitest::row(r.name);
        // The same position in each channel in turn, the others at a different value.
        for (std::size_t channel = 0; channel < 3; ++channel) {
            std::array<int, 3> pots { 4321, 4321, 4321 };
            pots[channel] = r.position;
            const TRGB rgb = PotsToRGB(pots[0], pots[1], pots[2]);
            MT_COMPARE(rgb.Level[channel], r.level);
            MT_COMPARE(rgb.Hex[channel], std::string(r.hex));
        }
    }
}

void everyPositionRoundsToNearestEven()
{
    // Exact integer reasoning: level L is right when |255 p - 10000 L| < 5000, or equal to 5000
    // with L even. This catches round-half-up, truncation and float drift alike.
    int halves = 0;
    for (int p = PotMin; p <= PotMax; ++p) {
        minitest::row("position " + std::to_string(p));
        const int level = PotsToRGB(p, 0, 0).Level[0];
        const long long distance = 255LL * p - 10000LL * level;
        const long long twice = distance < 0 ? -distance : distance;
        if (twice == 5000) {
            ++halves;
            if (!MT_VERIFY(level % 2 == 0))
                return;
        } else if (!MT_VERIFY(twice < 5000)) {
            return;
        }
    }
    minitest::row("count");
    MT_COMPARE(halves, 5);
}

void channelsKeepTheirPlaces()
{
    const TRGB rgb = PotsToRGB(10000, 5000, 0);
    MT_COMPARE(rgb.Level[0], 255);
    MT_COMPARE(rgb.Level[1], 128);
    MT_COMPARE(rgb.Level[2], 0);
    MT_COMPARE(rgb.Color, 0x0080FFu);
    MT_COMPARE(PotsToRGB(0, 0, 10000).Color, 0xFF0000u);
    MT_COMPARE(PotsToRGB(100, 200, 300).Color, 3u + 256u * 5u + 65536u * 8u);
}

void hexByte()
{
    struct Row {
        int level;
        const char* text;
    };
    // Upper case, always two digits.
    const Row rows[] = { { 0, "00" }, { 10, "0A" }, { 15, "0F" }, { 16, "10" }, { 171, "AB" },
        { 175, "AF" }, { 255, "FF" } };
    for (const Row& r : rows) {
        minitest::row(std::to_string(r.level));
        MT_COMPARE(HexByte(r.level), std::string(r.text));
    }
}

void brightnessPattern()
{
    struct Row {
        const char* name;
        int p1, p2, p3;
        bool noBrightness;
        TBrushStyle pattern;
    };
    const Row rows[] = {
        { "all off hatched", 0, 0, 0, false, bsBDiagonal },
        { "all 1999 hatched", 1999, 1999, 1999, false, bsBDiagonal },
        { "red 2000 cross", 2000, 0, 0, false, bsDiagCross },
        { "green 3999 cross", 0, 3999, 0, false, bsDiagCross },
        { "all 3000 cross", 3000, 3000, 3000, false, bsDiagCross },
        { "blue 4000 solid", 0, 0, 4000, false, bsSolid },
        { "largest decides", 1000, 1000, 4000, false, bsSolid },
        { "disabled dark", 0, 0, 0, true, bsSolid },
        { "disabled dim", 3000, 3000, 3000, true, bsSolid },
    };
    for (const Row& r : rows) {
        minitest::row(r.name);
        MT_COMPARE(int(BrightnessPattern(r.p1, r.p2, r.p3, r.noBrightness)), int(r.pattern));
    }
}

void colourName()
{
    struct Row {
        const char* name;
        int p1, p2, p3;
        const char* colour; // empty: no name
    };
    const Row rows[] = {
        { "red", 10000, 0, 0, "red" },
        { "black, last row", 0, 0, 0, "black" },
        { "white", 10000, 10000, 10000, "white" },
        { "magenta", 10000, 0, 10000, "magenta" },
        { "cyan", 0, 10000, 10000, "cyan" },
        { "gray at the half", 5000, 5000, 5000, "gray" },
        { "levels 1 2 3 unnamed", 40, 80, 118, "" },
        { "dim gray unnamed", 3000, 3000, 3000, "" },
    };
    for (const Row& r : rows) {
        minitest::row(r.name);
        MT_COMPARE(FindColorName(PotsToRGB(r.p1, r.p2, r.p3)).value_or(""), std::string(r.colour));
    }
}

// The 40 named colours as the colour table of the circuit gives them, row by row.
struct NamedColour {
    const char* code;
    const char* name;
    int red, green, blue;
};
const NamedColour NamedColours[] = {
    { "#FFC0CB", "pink", 255, 192, 203 },
    { "#FF69B4", "hot pink", 255, 105, 180 },
    { "#FF1493", "deep pink", 255, 20, 147 },
    { "#EE82EE", "violet", 238, 130, 238 },
    { "#FF00FF", "magenta", 255, 0, 255 },
    { "#800080", "purple", 128, 0, 128 },
    { "#9400D3", "dark violet", 148, 0, 211 },
    { "#4B0082", "indigo", 75, 0, 130 },
    { "#FF0000", "red", 255, 0, 0 },
    { "#8B0000", "dark red", 139, 0, 0 },
    { "#FFA500", "orange", 255, 165, 0 },
    { "#FF8C00", "dark orange", 255, 140, 0 },
    { "#FF4500", "orange-red", 255, 69, 0 },
    { "#FFD700", "gold", 255, 215, 0 },
    { "#FFFF00", "yellow", 255, 255, 0 },
    { "#FFFFE0", "light yellow", 255, 255, 224 },
    { "#F0E68C", "khaki", 240, 230, 140 },
    { "#BDB76B", "dark khaki", 189, 183, 107 },
    { "#ADFF2F", "green-yellow", 173, 255, 47 },
    { "#00FF00", "lime", 0, 255, 0 },
    { "#90EE90", "light green", 144, 238, 144 },
    { "#008000", "green", 0, 128, 0 },
    { "#006400", "dark green", 0, 100, 0 },
    { "#9ACD32", "yellow-green", 154, 205, 50 },
    { "#008080", "teal", 0, 128, 128 },
    { "#00FFFF", "cyan", 0, 255, 255 },
    { "#E0FFFF", "light cyan", 224, 255, 255 },
    { "#ADD8E6", "light blue", 173, 216, 230 },
    { "#0000FF", "blue", 0, 0, 255 },
    { "#00008B", "dark blue", 0, 0, 139 },
    { "#D2B48C", "tan", 210, 180, 140 },
    { "#A52A2A", "brown", 165, 42, 42 },
    { "#800000", "maroon", 128, 0, 0 },
    { "#FFFFFF", "white", 255, 255, 255 },
    { "#F5F5DC", "beige", 245, 245, 220 },
    { "#D3D3D3", "light gray", 211, 211, 211 },
    { "#C0C0C0", "silver", 192, 192, 192 },
    { "#A9A9A9", "dark gray", 169, 169, 169 },
    { "#808080", "gray", 128, 128, 128 },
    { "#000000", "black", 0, 0, 0 },
};

void everyNamedColour()
{
    static_assert(std::size(NamedColours) == NamedColorCount);
    for (std::size_t row = 0; row < std::size(NamedColours); ++row) {
        const NamedColour& c = NamedColours[row];
        minitest::row(c.name);
        MT_COMPARE(std::string(ColorCodes[row]), std::string(c.code));
        MT_COMPARE(std::string(ColorNames[row]), std::string(c.name));
        TRGB rgb;
        rgb.Level = { c.red, c.green, c.blue };
        for (std::size_t channel = 0; channel < 3; ++channel)
            rgb.Hex[channel] = HexByte(rgb.Level[channel]);
        MT_COMPARE(FindColorName(rgb).value_or("<none>"), std::string(c.name));
    }
    std::set<std::string> codes(std::begin(ColorCodes), std::end(ColorCodes));
    minitest::row("codes unique");
    MT_COMPARE(codes.size(), std::size_t(NamedColorCount));
}

void ledDisplay()
{
    struct Row {
        const char* name;
        bool closed;
        int p1, p2, p3;
        TDisplayOptions options;
        bool lit;
        std::array<const char*, 3> values;
        std::uint32_t color;
        int pattern; // -1: left as it was
        const char* label; // empty: hidden
        const char* spoken;
    };
    const TDisplayOptions start { true, true };
    const TDisplayOptions hex { false, true };
    const TDisplayOptions brightness { true, false };
    const Row rows[] = {
        { "open", false, 10000, 0, 0, start, false, { "", "", "" }, 0, -1, " LED is off ",
            "LED off" },
        { "open hatched", false, 0, 0, 0, brightness, false, { "", "", "" }, 0, -1, " LED is off ",
            "LED off" },
        { "closed at zero is black", true, 0, 0, 0, start, true, { "0", "0", "0" }, 0, int(bsSolid),
            " LED color = black ", "red 0, green 0, blue 0: black" },
        { "dark with brightness hatched", true, 0, 0, 0, brightness, true, { "0", "0", "0" }, 0,
            int(bsBDiagonal), " LED color = black ", "red 0, green 0, blue 0: black" },
        { "dim cross-hatched", true, 3000, 3000, 3000, brightness, true, { "76", "76", "76" },
            0x4C4C4C, int(bsDiagCross), "", "red 76, green 76, blue 76" },
        { "red decimal", true, 10000, 0, 0, start, true, { "255", "0", "0" }, 0x0000FF,
            int(bsSolid), " LED color = red ", "red 255, green 0, blue 0: red" },
        { "red hexadecimal", true, 10000, 0, 0, hex, true, { "FF", "00", "00" }, 0x0000FF,
            int(bsSolid), " LED color = red ", "red FF, green 00, blue 00: red" },
        { "hex upper case", true, 0, 3000, 6863, hex, true, { "00", "4C", "AF" }, 0xAF4C00,
            int(bsSolid), "", "red 00, green 4C, blue AF" },
        { "unnamed hides the label", true, 100, 200, 300, start, true, { "3", "5", "8" }, 0x080503,
            int(bsSolid), "", "red 3, green 5, blue 8" },
        { "yellow", true, 10000, 10000, 0, start, true, { "255", "255", "0" }, 0x00FFFF,
            int(bsSolid), " LED color = yellow ", "red 255, green 255, blue 0: yellow" },
    };
    for (const Row& r : rows) {
        minitest::row(r.name);
        const TLedDisplay d = LedDisplayFor(r.closed, r.p1, r.p2, r.p3, r.options);
        MT_COMPARE(d.Lit, r.lit);
        for (std::size_t i = 0; i < 3; ++i)
            MT_COMPARE(d.Values[i], std::string(r.values[i]));
        if (r.lit)
            MT_COMPARE(d.Color, r.color);
        MT_COMPARE(d.Pattern ? int(*d.Pattern) : -1, r.pattern);
        MT_COMPARE(d.LabelVisible, *r.label != '\0');
        if (d.LabelVisible)
            MT_COMPARE(d.Label, std::string(r.label));
        MT_COMPARE(d.Spoken, std::string(r.spoken));
        // The name on its own, for a sentence built elsewhere: what the label shows.
        MT_COMPARE(d.ColorName.has_value(), *r.label != '\0' && r.lit);
        if (d.ColorName)
            MT_COMPARE(" LED color = " + *d.ColorName + " ", std::string(r.label));
    }
}

} // namespace

int main()
{
    return minitest::run({
        { "potsToLevel", potsToLevel },
        { "everyPositionRoundsToNearestEven", everyPositionRoundsToNearestEven },
        { "channelsKeepTheirPlaces", channelsKeepTheirPlaces },
        { "hexByte", hexByte },
        { "brightnessPattern", brightnessPattern },
        { "colourName", colourName },
        { "everyNamedColour", everyNamedColour },
        { "ledDisplay", ledDisplay },
    });
}
