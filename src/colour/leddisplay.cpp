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
    // Spoken as the boxes show them, so that what is heard is what is seen.
    display.Spoken = "red " + display.Values[0] + ", green " + display.Values[1] + ", blue "
        + display.Values[2];
    display.ColorName = FindColorName(rgb);
    if (display.ColorName) {
        display.LabelVisible = true;
        display.Label = " LED color = " + *display.ColorName + " ";
        display.Spoken += ": " + *display.ColorName;
    }
    return display;
}
