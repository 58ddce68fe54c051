// SPDX-License-Identifier: MIT
// The circuit as the user has set it, as one value: the three pots, the switch, the LED type and
// the two display options. A display refresh builds it once and hands it on, the narrator tells
// it, and the undo history keeps it with what the driver stages show.
#pragma once

#include "circuit/schematicdrawing.h"
#include "colour/leddisplay.h"

#include <QImage>
#include <QString>

#include <array>

struct CircuitState {
    std::array<int, 3> pots {}; // P1 (red), P2 (green), P3 (blue)
    bool closed = false; // the switch S
    QString ledType; // the LED type's word
    TDisplayOptions options;
};

inline bool operator==(const CircuitState& a, const CircuitState& b)
{
    return a.pots == b.pots && a.closed == b.closed && a.ledType == b.ledType
        && a.options.Decimal == b.options.Decimal
        && a.options.NoBrightness == b.options.NoBrightness;
}

inline bool operator!=(const CircuitState& a, const CircuitState& b) { return !(a == b); }

// What a driver stage shows: a picture read from a file, at the size it was read at, or the
// layout's drawing.
struct StagePicture {
    QImage image;
    Schematic drawing = Schematic::None;
};
using StagePictures = std::array<StagePicture, 3>;
