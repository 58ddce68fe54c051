// SPDX-License-Identifier: MIT
#include "colourmodel.h"

#include <cmath>
#include <string_view>

// Marks a text for the translation tools, which find it by this name; the colour model links no
// Qt, and the window translates the text when it shows it.
#define QT_TRANSLATE_NOOP(scope, text) text

const std::array<const char*, NamedColorCount> ColorCodes = {
    "#FFC0CB",
    "#FF69B4",
    "#FF1493",
    "#EE82EE",
    "#FF00FF",
    "#800080",
    "#9400D3",
    "#4B0082",
    "#FF0000",
    "#8B0000",
    "#FFA500",
    "#FF8C00",
    "#FF4500",
    "#FFD700",
    "#FFFF00",
    "#FFFFE0",
    "#F0E68C",
    "#BDB76B",
    "#ADFF2F",
    "#00FF00",
    "#90EE90",
    "#008000",
    "#006400",
    "#9ACD32",
    "#008080",
    "#00FFFF",
    "#E0FFFF",
    "#ADD8E6",
    "#0000FF",
    "#00008B",
    "#D2B48C",
    "#A52A2A",
    "#800000",
    "#FFFFFF",
    "#F5F5DC",
    "#D3D3D3",
    "#C0C0C0",
    "#A9A9A9",
    "#808080",
    "#000000",
};

const std::array<const char*, NamedColorCount> ColorNames = {
    QT_TRANSLATE_NOOP("Colour", "pink"),
    QT_TRANSLATE_NOOP("Colour", "hot pink"),
    QT_TRANSLATE_NOOP("Colour", "deep pink"),
    QT_TRANSLATE_NOOP("Colour", "violet"),
    QT_TRANSLATE_NOOP("Colour", "magenta"),
    QT_TRANSLATE_NOOP("Colour", "purple"),
    QT_TRANSLATE_NOOP("Colour", "dark violet"),
    QT_TRANSLATE_NOOP("Colour", "indigo"),
    QT_TRANSLATE_NOOP("Colour", "red"),
    QT_TRANSLATE_NOOP("Colour", "dark red"),
    QT_TRANSLATE_NOOP("Colour", "orange"),
    QT_TRANSLATE_NOOP("Colour", "dark orange"),
    QT_TRANSLATE_NOOP("Colour", "orange-red"),
    QT_TRANSLATE_NOOP("Colour", "gold"),
    QT_TRANSLATE_NOOP("Colour", "yellow"),
    QT_TRANSLATE_NOOP("Colour", "light yellow"),
    QT_TRANSLATE_NOOP("Colour", "khaki"),
    QT_TRANSLATE_NOOP("Colour", "dark khaki"),
    QT_TRANSLATE_NOOP("Colour", "green-yellow"),
    QT_TRANSLATE_NOOP("Colour", "lime"),
    QT_TRANSLATE_NOOP("Colour", "light green"),
    QT_TRANSLATE_NOOP("Colour", "green"),
    QT_TRANSLATE_NOOP("Colour", "dark green"),
    QT_TRANSLATE_NOOP("Colour", "yellow-green"),
    QT_TRANSLATE_NOOP("Colour", "teal"),
    QT_TRANSLATE_NOOP("Colour", "cyan"),
    QT_TRANSLATE_NOOP("Colour", "light cyan"),
    QT_TRANSLATE_NOOP("Colour", "light blue"),
    QT_TRANSLATE_NOOP("Colour", "blue"),
    QT_TRANSLATE_NOOP("Colour", "dark blue"),
    QT_TRANSLATE_NOOP("Colour", "tan"),
    QT_TRANSLATE_NOOP("Colour", "brown"),
    QT_TRANSLATE_NOOP("Colour", "maroon"),
    QT_TRANSLATE_NOOP("Colour", "white"),
    QT_TRANSLATE_NOOP("Colour", "beige"),
    QT_TRANSLATE_NOOP("Colour", "light gray"),
    QT_TRANSLATE_NOOP("Colour", "silver"),
    QT_TRANSLATE_NOOP("Colour", "dark gray"),
    QT_TRANSLATE_NOOP("Colour", "gray"),
    QT_TRANSLATE_NOOP("Colour", "black"),
};

std::string HexByte(int level)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // Levels outside a byte would index past the digit table; a level is one byte by definition.
    const unsigned byte = static_cast<unsigned>(level) & 0xFFu;
    return { digits[byte / 16], digits[byte % 16] };
}

namespace {

std::int32_t potToLevel(std::int32_t position)
{
    const std::int64_t product = static_cast<std::int64_t>(position) * 255;
    // nearbyint follows the current rounding mode: round half to even by default, which is
    // what makes 3000 give 76 and 7000 give 178.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(product) / 10000.0));
}

} // namespace

TRGB PotsToRGB(std::int32_t p1, std::int32_t p2, std::int32_t p3)
{
    TRGB rgb;
    const std::array<std::int32_t, 3> pots { p1, p2, p3 };
    for (std::size_t i = 0; i < pots.size(); ++i) {
        rgb.Level[i] = potToLevel(pots[i]);
        rgb.Hex[i] = HexByte(rgb.Level[i]);
    }
    rgb.Color = (static_cast<std::uint32_t>(rgb.Level[0]) & 0xFFu)
        | (static_cast<std::uint32_t>(rgb.Level[1]) & 0xFFu) << 8
        | (static_cast<std::uint32_t>(rgb.Level[2]) & 0xFFu) << 16;
    return rgb;
}

TBrushStyle BrightnessPattern(std::int32_t p1, std::int32_t p2, std::int32_t p3, bool noBrightness)
{
    if (noBrightness)
        return bsSolid;
    if (p1 < 2000 && p2 < 2000 && p3 < 2000)
        return bsBDiagonal;
    if (p1 < 4000 && p2 < 4000 && p3 < 4000)
        return bsDiagCross;
    return bsSolid;
}

std::optional<std::string> FindColorName(const TRGB& rgb)
{
    for (std::size_t row = 0; row < ColorCodes.size(); ++row) {
        // A view, not a copy: this runs on every refresh, 40 rows each time.
        const std::string_view code = ColorCodes[row];
        if (code.substr(1, 2) == rgb.Hex[0] && code.substr(3, 2) == rgb.Hex[1]
            && code.substr(5, 2) == rgb.Hex[2])
            return std::string(ColorNames[row]);
    }
    return std::nullopt;
}
