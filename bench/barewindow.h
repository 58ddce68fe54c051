// SPDX-License-Identifier: MIT
// The yardstick of the start-up figures: a window of the same size, place and menu bar as the
// circuit window, down to the language and zoom items, with nothing on it.
#pragma once

#include "app/designscale.h"

#include <QMainWindow>

class BareWindow : public QMainWindow {
public:
    BareWindow();

protected:
    const DesignScale scale;
};
