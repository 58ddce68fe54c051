// SPDX-License-Identifier: MIT
// The circuit board as data: every control of the circuit window in creation order, which is
// also the order they paint in, with its place at the design density and what it shows.
#pragma once

#include <array>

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

struct BoardControl {
    BoardKind kind;
    const char* name;
    int left, top, width, height;
    // The caption (UTF-8, words marked for translation), a box's start text, or the name of the
    // layout picture shown.
    const char* content = "";
    int fontHeight = 18;
    bool bold = false;
};

constexpr int BoardControlCount = 85;
extern const std::array<BoardControl, BoardControlCount> BoardControls;

// The design-pixel height of the board's smallest text.
int boardSmallestText();

// The design-pixel top of the named control in the table; the name must be there.
int boardTop(const char* name);

// The schematic's paper: black on white under every desktop theme.
QPalette paperPalette();
