// SPDX-License-Identifier: MIT
// The pictures of the window's layout, drawn in code at the size they are shown in device
// pixels: sharp at every scale, and nothing to decode or resample at start. The picture tool
// draws the run-time JPEG files with the same code.
#pragma once

#include <QImage>
#include <QSize>

class QPainter;

enum class Schematic {
    None,
    DriverStageNpn, // one channel stage of the common-cathode circuit
    DriverStagePnp, // the same stage with PNP transistors, for the common-anode circuit
    Resistor220,
    RgbLedTopView,
};

// The picture's size in design pixels; its drawing fills exactly that.
QSize schematicDesignSize(Schematic picture);

// Draws the picture stretched over (0, 0, size) of the painter's device, in device pixels.
void drawSchematic(QPainter& painter, Schematic picture, const QSize& size);

// The picture on a white image of `size` pixels.
QImage schematicImage(Schematic picture, const QSize& size);
