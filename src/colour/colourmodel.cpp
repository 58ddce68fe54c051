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
    //: A colour's name as the LED label shows it after "LED color =", and as the help text
    //: must name it; the colour is (255, 192, 203) in red, green and blue from 0 to 255.
    QT_TRANSLATE_NOOP("Colour", "pink"),
    //: (255, 105, 180)
    QT_TRANSLATE_NOOP("Colour", "hot pink"),
    //: (255, 20, 147)
    QT_TRANSLATE_NOOP("Colour", "deep pink"),
    //: (238, 130, 238)
    QT_TRANSLATE_NOOP("Colour", "violet"),
    //: (255, 0, 255)
    QT_TRANSLATE_NOOP("Colour", "magenta"),
    //: (128, 0, 128)
    QT_TRANSLATE_NOOP("Colour", "purple"),
    //: (148, 0, 211)
    QT_TRANSLATE_NOOP("Colour", "dark violet"),
    //: (75, 0, 130)
    QT_TRANSLATE_NOOP("Colour", "indigo"),
    //: (255, 0, 0)
    QT_TRANSLATE_NOOP("Colour", "red"),
    //: (139, 0, 0)
    QT_TRANSLATE_NOOP("Colour", "dark red"),
    //: (255, 165, 0)
    QT_TRANSLATE_NOOP("Colour", "orange"),
    //: (255, 140, 0)
    QT_TRANSLATE_NOOP("Colour", "dark orange"),
    //: (255, 69, 0)
    QT_TRANSLATE_NOOP("Colour", "orange-red"),
    //: (255, 215, 0)
    QT_TRANSLATE_NOOP("Colour", "gold"),
    //: (255, 255, 0)
    QT_TRANSLATE_NOOP("Colour", "yellow"),
    //: (255, 255, 224)
    QT_TRANSLATE_NOOP("Colour", "light yellow"),
    //: (240, 230, 140)
    QT_TRANSLATE_NOOP("Colour", "khaki"),
    //: (189, 183, 107)
    QT_TRANSLATE_NOOP("Colour", "dark khaki"),
    //: (173, 255, 47)
    QT_TRANSLATE_NOOP("Colour", "green-yellow"),
    //: (0, 255, 0): the pure green of the LED; the help text warns that it is not called "green".
    QT_TRANSLATE_NOOP("Colour", "lime"),
    //: (144, 238, 144)
    QT_TRANSLATE_NOOP("Colour", "light green"),
    //: (0, 128, 0): the darker green the colour tables call green, not the LED's pure green.
    QT_TRANSLATE_NOOP("Colour", "green"),
    //: (0, 100, 0)
    QT_TRANSLATE_NOOP("Colour", "dark green"),
    //: (154, 205, 50)
    QT_TRANSLATE_NOOP("Colour", "yellow-green"),
    //: (0, 128, 128)
    QT_TRANSLATE_NOOP("Colour", "teal"),
    //: (0, 255, 255)
    QT_TRANSLATE_NOOP("Colour", "cyan"),
    //: (224, 255, 255)
    QT_TRANSLATE_NOOP("Colour", "light cyan"),
    //: (173, 216, 230)
    QT_TRANSLATE_NOOP("Colour", "light blue"),
    //: (0, 0, 255)
    QT_TRANSLATE_NOOP("Colour", "blue"),
    //: (0, 0, 139)
    QT_TRANSLATE_NOOP("Colour", "dark blue"),
    //: (210, 180, 140)
    QT_TRANSLATE_NOOP("Colour", "tan"),
    //: (165, 42, 42)
    QT_TRANSLATE_NOOP("Colour", "brown"),
    //: (128, 0, 0)
    QT_TRANSLATE_NOOP("Colour", "maroon"),
    //: (255, 255, 255)
    QT_TRANSLATE_NOOP("Colour", "white"),
    //: (245, 245, 220)
    QT_TRANSLATE_NOOP("Colour", "beige"),
    //: (211, 211, 211)
    QT_TRANSLATE_NOOP("Colour", "light gray"),
    //: (192, 192, 192)
    QT_TRANSLATE_NOOP("Colour", "silver"),
    //: (169, 169, 169)
    QT_TRANSLATE_NOOP("Colour", "dark gray"),
    //: (128, 128, 128)
    QT_TRANSLATE_NOOP("Colour", "gray"),
    //: (0, 0, 0)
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
