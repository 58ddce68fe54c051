// SPDX-License-Identifier: MIT
// The circuit board as data: every control of the circuit window in creation order, which is
// also the order they paint in, with its name, its place at the design density and what it
// shows.
#pragma once

#include "circuit/schematicdrawing.h"

#include <array>
#include <variant>

class QPalette;

enum class BoardKind {
    Board, // the white drawing area with its outline
    StaticText, // the heading
    Wire, // a black filled rectangle: wires and the switch lever
    Dot, // a black junction dot
    Picture, // a layout picture, drawn in code
    ClickArea, // the transparent picture that takes the switch's clicks
    Led, // the LED's light
    Slider, // a pot
    ValueBox, // a read-only, right-aligned one-line box
    Label, // text on a transparent background
    ColourLabel, // the LED's label: white on opaque black, sized to its text
};

// A control's place in design pixels.
struct BoardPlace {
    int left, top, width, height;
};

// What a text control shows at first: a caption (UTF-8, words marked for translation) or a box's
// start text, in a font of the design height.
struct BoardText {
    const char* text;
    int fontHeight = 18;
    bool bold = false;
};

// A text, a layout picture, or nothing.
using BoardContent = std::variant<std::monostate, BoardText, Schematic>;

struct BoardControl {
    BoardKind kind;
    const char* name;
    BoardPlace place;
    BoardContent content = {};

    bool isText() const;
    // The caption or start text; empty for a control without one.
    const char* text() const;
    int fontHeight() const;
    bool bold() const;
    Schematic drawing() const;
};

constexpr int BoardControlCount = 85;
extern const std::array<BoardControl, BoardControlCount> BoardControls;

// The white drawing area: whatever lies wholly inside it is part of the drawing, the rest (the
// heading above it, the pot rows below) belongs to the window and follows the desktop.
const BoardControl& boardPaper();
bool liesOnPaper(const BoardControl& control);

// The board's size in design pixels.
constexpr int BoardWidth = 1212;
constexpr int BoardHeight = 815;

// The design-pixel height of the board's smallest text.
int boardSmallestText();

// The design-pixel top of the named control in the table; the name must be there.
int boardTop(const char* name);

// The schematic's paper: black on white under every desktop theme.
QPalette paperPalette();
