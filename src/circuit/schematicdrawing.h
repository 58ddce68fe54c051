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

// Where a picture is shown: its top-left corner in design pixels, the design scale (logical
// pixels per design pixel) and the device pixel ratio. A lead then falls on the same device
// pixels as a window wire at the same design place, so the two meet without a step.
struct SchematicPlacement {
    QPoint designOrigin;
    qreal designScale = 1;
    qreal devicePixelRatio = 1;
};

// Draws the picture from the painter's origin, in device pixels.
void drawSchematic(QPainter& painter, Schematic picture, const SchematicPlacement& placement);

// The picture on a white image of `size` device pixels.
QImage schematicImage(
    Schematic picture, const QSize& size, const SchematicPlacement& placement = {});
