// SPDX-License-Identifier: MIT
#include "leddisplay.h"

// Marks a text for the translation tools, which find it by this name; see colourmodel.cpp.
#define QT_TRANSLATE_NOOP(scope, text) text

namespace {

const char* const OffLabel = QT_TRANSLATE_NOOP("LedDisplay", " LED is off ");
const char* const OffSpoken = QT_TRANSLATE_NOOP("LedDisplay", "LED off");
const char* const NamedLabel = QT_TRANSLATE_NOOP("LedDisplay", " LED color = %1 ");
const char* const LevelsSpoken = QT_TRANSLATE_NOOP("LedDisplay", "red %1, green %2, blue %3");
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
