// SPDX-License-Identifier: MIT
// The switch S as the circuit window records it: its three parts, where they rest while open, how
// far they drop as it closes, and whether it is closed.
#pragma once

class PictureWidget;
class ShapeWidget;

struct TSwitch {
    ShapeWidget* ShapeH = nullptr;
    ShapeWidget* ShapeV = nullptr;
    PictureWidget* Image = nullptr;
    int TopH = 0;
    int TopV = 0;
    int TopImage = 0;
    int Drop = 0;
    bool Closed = false;
};
