// SPDX-License-Identifier: MIT
#include "leddisplay.h"

// Marks a text for the translation tools, which find it by this name; see colourmodel.cpp.
#define QT_TRANSLATE_NOOP(scope, text) text

namespace {

//: The LED label while the switch is open, white on black beside the LED; keep a space at each
//: end, which gives the black box its margin.
const char* const OffLabel = QT_TRANSLATE_NOOP("LedDisplay", " LED is off ");
//: What a screen reader says of the LED while the switch is open.
const char* const OffSpoken = QT_TRANSLATE_NOOP("LedDisplay", "LED off");
//: The LED label while the LED shows a colour with a name: %1 is that name (context Colour);
//: keep a space at each end.
const char* const NamedLabel = QT_TRANSLATE_NOOP("LedDisplay", " LED color = %1 ");
//: What a screen reader says of the lit LED: the red, green and blue levels as the boxes show
//: them, "0" to "255" or "00" to "FF".
const char* const LevelsSpoken = QT_TRANSLATE_NOOP("LedDisplay", "red %1, green %2, blue %3");
//: The same for a colour with a name, which %4 is (context Colour).
const char* const NamedSpoken = QT_TRANSLATE_NOOP("LedDisplay", "red %1, green %2, blue %3: %4");

// The format with %1, %2, ... replaced by the arguments in turn.
std::string filledIn(const char* format, const std::array<std::string, 4>& args, std::size_t count)
{
    std::string text;
    for (const char* c = format; *c; ++c) {
        const std::size_t n = c[1] >= '1' && c[1] <= '9' ? std::size_t(c[1] - '1') : count;
        if (*c == '%' && n < count) {
            text += args[n];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

} // namespace

TLedDisplay LedDisplayFor(
    bool closed, std::int32_t p1, std::int32_t p2, std::int32_t p3, const TDisplayOptions& options)
{
    TLedDisplay display;
    if (!closed) {
        display.LabelVisible = true;
        display.LabelFormat = OffLabel;
        display.SpokenFormat = OffSpoken;
        display.Label = OffLabel;
        display.Spoken = OffSpoken;
        return display;
    }

    const TRGB rgb = PotsToRGB(p1, p2, p3);
    display.Lit = true;
    for (std::size_t i = 0; i < display.Values.size(); ++i)
        display.Values[i] = options.Decimal ? std::to_string(rgb.Level[i]) : rgb.Hex[i];
    display.Color = rgb.Color;
    display.Pattern = BrightnessPattern(p1, p2, p3, options.NoBrightness);
    // Spoken as the boxes show them, so that what is heard is what is seen.
    std::array<std::string, 4> args { display.Values[0], display.Values[1], display.Values[2] };
    display.SpokenFormat = LevelsSpoken;
    display.ColorName = FindColorName(rgb);
    if (display.ColorName) {
        display.LabelVisible = true;
        display.LabelFormat = NamedLabel;
        display.SpokenFormat = NamedSpoken;
        args[3] = *display.ColorName;
        display.Label = filledIn(NamedLabel, { *display.ColorName }, 1);
    }
    display.Spoken = filledIn(display.SpokenFormat, args, display.ColorName ? 4 : 3);
    return display;
}
