// SPDX-License-Identifier: MIT
// The arithmetic of the simulated circuit: pot positions to channel levels, their texts, the
// packed colour value, the low-brightness fill pattern and the colour's name. Plain C++ so it
// can be built and tested without any user interface.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

constexpr int PotMin = 0;
constexpr int PotMax = 10000;
constexpr int NamedColorCount = 40;

// Brush styles of the LED fill; the window maps them onto its toolkit's patterns.
enum TBrushStyle { bsSolid, bsBDiagonal, bsDiagCross };

struct TRGB {
    std::array<std::int32_t, 3> Level {}; // red, green, blue: 0 to 255
    std::array<std::string, 3> Hex; // two upper-case hexadecimal digits each
    std::uint32_t Color = 0; // red + 256 * green + 65536 * blue
};

extern const std::array<const char*, NamedColorCount> ColorCodes;
extern const std::array<const char*, NamedColorCount> ColorNames;

std::string HexByte(int level);
TRGB PotsToRGB(std::int32_t p1, std::int32_t p2, std::int32_t p3);
TBrushStyle BrightnessPattern(std::int32_t p1, std::int32_t p2, std::int32_t p3, bool noBrightness);
std::optional<std::string> FindColorName(const TRGB& rgb);
