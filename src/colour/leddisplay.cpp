// SPDX-License-Identifier: MIT
#include "leddisplay.h"

TLedDisplay LedDisplayFor(
    bool closed, std::int32_t p1, std::int32_t p2, std::int32_t p3, const TDisplayOptions& options)
{
    TLedDisplay display;
    if (!closed) {
        display.LabelVisible = true;
        display.Label = " LED is off ";
        display.Spoken = "LED off";
        return display;
    }

    const TRGB rgb = PotsToRGB(p1, p2, p3);
    display.Lit = true;
    for (std::size_t i = 0; i < display.Values.size(); ++i)
        display.Values[i] = options.Decimal ? std::to_string(rgb.Level[i]) : rgb.Hex[i];
    display.Color = rgb.Color;
    display.Pattern = BrightnessPattern(p1, p2, p3, options.NoBrightness);
    display.Spoken = "red " + std::to_string(rgb.Level[0]) + ", green "
        + std::to_string(rgb.Level[1]) + ", blue " + std::to_string(rgb.Level[2]);
    if (const auto name = FindColorName(rgb)) {
        display.LabelVisible = true;
        display.Label = " LED color = " + *name + " ";
        display.Spoken += ": " + *name;
    }
    return display;
}
