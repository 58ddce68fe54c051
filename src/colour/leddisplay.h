// SPDX-License-Identifier: MIT
// What the LED display shows for one state of the circuit: decided here, in plain C++, and only
// applied to the widgets by the window's display refresh.
#pragma once

#include "colour/colourmodel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The two display options of the menu, as the refresh reads them.
struct TDisplayOptions {
    bool Decimal = true; // "Decimal" checked; false shows hexadecimal
    bool NoBrightness = true; // "Disable LED brightness" checked
};

struct TLedDisplay {
    // False while the switch is open: the LED takes the window's own background colour.
    bool Lit = false;
    // The texts of the red, green and blue value boxes; empty while off.
    std::array<std::string, 3> Values;
    // The LED's fill while lit, as TRGB packs it.
    std::uint32_t Color = 0;
    // The fill pattern while lit; none while off, where the last one stays.
    std::optional<TBrushStyle> Pattern;
    // The colour label: its text while shown, and whether it is shown at all.
    bool LabelVisible = false;
    std::string Label;
    // The colour's name from the named colour table, while lit and named.
    std::optional<std::string> ColorName;
    // The LED's state in words, for a screen reader: the levels as the boxes show them, then
    // the name.
    std::string Spoken;
    // The label's and the spoken text as English formats, for a window that shows them
    // translated: %1 to %3 are Values, the colour's name the last.
    const char* LabelFormat = nullptr;
    const char* SpokenFormat = nullptr;
};

// The context the formats above are translated in.
inline constexpr const char* LedDisplayContext = "LedDisplay";

TLedDisplay LedDisplayFor(
    bool closed, std::int32_t p1, std::int32_t p2, std::int32_t p3, const TDisplayOptions& options);
