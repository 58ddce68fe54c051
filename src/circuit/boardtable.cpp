// SPDX-License-Identifier: MIT
#include "boardtable.h"

#include <QByteArray>
#include <QPalette>

#include <algorithm>

const std::array<BoardControl, BoardControlCount> BoardControls = { {
    { BoardKind::Board, "Shape22", { 10, 56, 1192, 600 } },
    //: The heading above the drawing, in bold: room for about 45 characters. "Quorvel" is the
    //: program's other name, as the window's title shows it: keep it as it is there.
    { BoardKind::StaticText, "StaticText1", { 10, 10, 486, 29 },
        BoardText {
            QT_TRANSLATE_NOOP("TfZarnov", "Electronics simulation: Simple Quorvel."), 20, true } },
    { BoardKind::Wire, "Shape1", { 25, 229, 4, 415 } },
    { BoardKind::Wire, "Shape2", { 270, 72, 868, 4 } },
    { BoardKind::Picture, "imPowerSupply1", { 80, 110, 217, 162 }, Schematic::DriverStageNpn },
    { BoardKind::Wire, "Shape3", { 25, 229, 55, 4 } },
    { BoardKind::Wire, "Shape4", { 270, 72, 4, 40 } },
    { BoardKind::Picture, "imPowerSupply2", { 455, 110, 217, 162 }, Schematic::DriverStageNpn },
    { BoardKind::Wire, "Shape5", { 400, 229, 55, 4 } },
    { BoardKind::Wire, "Shape6", { 645, 72, 4, 40 } },
    { BoardKind::Picture, "imPowerSupply3", { 830, 110, 217, 162 }, Schematic::DriverStageNpn },
    { BoardKind::Wire, "Shape7", { 775, 229, 55, 4 } },
    { BoardKind::Wire, "Shape8", { 1020, 72, 4, 40 } },
    { BoardKind::Wire, "Shape9", { 25, 290, 752, 4 } },
    { BoardKind::Wire, "Shape10", { 400, 229, 4, 64 } },
    { BoardKind::Wire, "Shape11", { 775, 229, 4, 64 } },
    { BoardKind::Dot, "Shape12", { 20, 284, 15, 15 } },
    { BoardKind::Dot, "Shape13", { 395, 284, 15, 15 } },
    { BoardKind::Dot, "Shape14", { 639, 66, 15, 15 } },
    { BoardKind::Dot, "Shape15", { 1014, 66, 15, 15 } },
    { BoardKind::Wire, "Shape16", { 270, 270, 4, 44 } },
    { BoardKind::Wire, "Shape17", { 645, 270, 4, 44 } },
    { BoardKind::Wire, "Shape18", { 1020, 270, 4, 44 } },
    { BoardKind::Picture, "Image7", { 255, 314, 35, 77 }, Schematic::Resistor220 },
    { BoardKind::Picture, "Image8", { 630, 314, 35, 77 }, Schematic::Resistor220 },
    { BoardKind::Picture, "Image9", { 1005, 314, 35, 77 }, Schematic::Resistor220 },
    { BoardKind::Picture, "Image11", { 598, 452, 101, 123 }, Schematic::RgbLedTopView },
    { BoardKind::Wire, "Shape23", { 645, 389, 4, 78 } },
    { BoardKind::Wire, "Shape29", { 645, 560, 4, 84 } },
    { BoardKind::Wire, "Shape19", { 270, 389, 4, 24 } },
    { BoardKind::Wire, "Shape20", { 1020, 389, 4, 24 } },
    { BoardKind::Wire, "Shape24", { 626, 413, 4, 58 } },
    { BoardKind::Wire, "Shape28", { 664, 413, 4, 58 } },
    { BoardKind::Wire, "Shape30", { 270, 413, 356, 4 } },
    { BoardKind::Wire, "Shape40", { 664, 413, 359, 4 } },
    { BoardKind::Wire, "Shape21", { 25, 640, 1033, 4 } },
    { BoardKind::Label, "laVoltage1", { 1146, 61, 33, 23 }, BoardText { "+5V", 17, true } },
    { BoardKind::Label, "laVoltage2", { 1146, 630, 38, 23 }, BoardText { "GND", 17, true } },
    { BoardKind::Wire, "shSwitchH", { 1054, 616, 40, 10 } },
    { BoardKind::Wire, "shSwitchV", { 1069, 600, 10, 20 } },
    { BoardKind::Wire, "Shape32", { 1088, 640, 50, 4 } },
    { BoardKind::Dot, "Shape41", { 1056, 634, 15, 15 } },
    { BoardKind::Dot, "Shape42", { 1081, 634, 15, 15 } },
    { BoardKind::ClickArea, "imSwitch", { 1050, 596, 48, 34 } },
    { BoardKind::Led, "shLed", { 625, 489, 50, 50 } },
    { BoardKind::Slider, "tbPot1", { 40, 672, 1000, 31 } },
    { BoardKind::Slider, "tbPot2", { 40, 724, 1000, 31 } },
    { BoardKind::Slider, "tbPot3", { 40, 776, 1000, 31 } },
    { BoardKind::Label, "laPot1", { 10, 676, 20, 25 }, BoardText { "P\u2081" } },
    { BoardKind::Label, "laPot2", { 10, 728, 20, 25 }, BoardText { "P\u2082" } },
    { BoardKind::Label, "laPot3", { 10, 780, 20, 25 }, BoardText { "P\u2083" } },
    { BoardKind::ValueBox, "edPot1", { 1048, 672, 65, 33 }, BoardText { "0" } },
    { BoardKind::ValueBox, "edPot2", { 1048, 724, 65, 33 }, BoardText { "0" } },
    { BoardKind::ValueBox, "edPot3", { 1048, 776, 65, 33 }, BoardText { "0" } },
    { BoardKind::ValueBox, "edRed", { 1137, 672, 65, 33 } },
    { BoardKind::ValueBox, "edGreen", { 1137, 724, 65, 33 } },
    { BoardKind::ValueBox, "edBlue", { 1137, 776, 65, 33 } },
    { BoardKind::Label, "Label3", { 211, 89, 38, 25 }, BoardText { "1 kΩ" } },
    { BoardKind::Label, "Label4", { 586, 89, 38, 25 }, BoardText { "1 kΩ" } },
    { BoardKind::Label, "Label5", { 960, 89, 38, 25 }, BoardText { "1 kΩ" } },
    { BoardKind::Label, "Label6", { 290, 338, 49, 25 }, BoardText { "220 Ω" } },
    { BoardKind::Label, "Label7", { 665, 338, 49, 25 }, BoardText { "220 Ω" } },
    { BoardKind::Label, "Label8", { 955, 338, 49, 25 }, BoardText { "220 Ω" } },
    { BoardKind::Label, "laT3", { 1032, 260, 40, 25 }, BoardText { "8050" } },
    { BoardKind::Label, "laT2", { 656, 260, 40, 25 }, BoardText { "8050" } },
    { BoardKind::Label, "laT1", { 282, 260, 40, 25 }, BoardText { "8050" } },
    { BoardKind::Label, "laP1", { 102, 184, 20, 25 }, BoardText { "P\u2081" } },
    { BoardKind::Label, "laP2", { 477, 184, 20, 25 }, BoardText { "P\u2082" } },
    { BoardKind::Label, "laP3", { 852, 184, 20, 25 }, BoardText { "P\u2083" } },
    { BoardKind::Label, "Label12", { 110, 242, 48, 25 }, BoardText { "10 kΩ" } },
    { BoardKind::Label, "Label13", { 485, 242, 48, 25 }, BoardText { "10 kΩ" } },
    { BoardKind::Label, "Label14", { 861, 242, 48, 25 }, BoardText { "10 kΩ" } },
    { BoardKind::Label, "Label15", { 1104, 601, 10, 25 }, BoardText { "S" } },
    { BoardKind::Label, "laLed", { 656, 561, 217, 25 },
        BoardText { QT_TRANSLATE_NOOP("TfZarnov", "Common cathode RGB LED") } },
    // Its text is the LED display's, from the first refresh on.
    { BoardKind::ColourLabel, "laLedColor", { 700, 501, 85, 25 } },
    // The junction dots come last so that they cover the wires and pictures they join.
    { BoardKind::Dot, "Shape45", { 544, 224, 15, 15 } },
    { BoardKind::Dot, "Shape43", { 920, 224, 15, 15 } },
    { BoardKind::Dot, "Shape44", { 168, 224, 15, 15 } },
    { BoardKind::Dot, "Shape31", { 87, 224, 15, 15 } },
    { BoardKind::Dot, "Shape25", { 264, 119, 15, 15 } },
    { BoardKind::Dot, "Shape33", { 462, 224, 15, 15 } },
    { BoardKind::Dot, "Shape26", { 639, 119, 15, 15 } },
    { BoardKind::Dot, "Shape34", { 837, 224, 15, 15 } },
    { BoardKind::Dot, "Shape27", { 1014, 119, 15, 15 } },
    { BoardKind::Dot, "Shape46", { 639, 634, 15, 15 } },
} };

bool BoardControl::isText() const
{
    return kind == BoardKind::StaticText || kind == BoardKind::Label
        || kind == BoardKind::ColourLabel;
}

const char* BoardControl::text() const
{
    const auto* t = std::get_if<BoardText>(&content);
    return t ? t->text : "";
}

int BoardControl::fontHeight() const
{
    const auto* t = std::get_if<BoardText>(&content);
    return t ? t->fontHeight : BoardText {}.fontHeight;
}

bool BoardControl::bold() const
{
    const auto* t = std::get_if<BoardText>(&content);
    return t && t->bold;
}

Schematic BoardControl::drawing() const
{
    const auto* d = std::get_if<Schematic>(&content);
    return d ? *d : Schematic::None;
}

const BoardControl& boardPaper()
{
    const BoardControl& board = BoardControls.front();
    Q_ASSERT(board.kind == BoardKind::Board);
    return board;
}

bool liesOnPaper(const BoardControl& control)
{
    const BoardPlace& paper = boardPaper().place;
    const BoardPlace& p = control.place;
    return p.left >= paper.left && p.top >= paper.top
        && p.left + p.width <= paper.left + paper.width
        && p.top + p.height <= paper.top + paper.height;
}

int boardSmallestText()
{
    int smallest = BoardText {}.fontHeight;
    for (const BoardControl& c : BoardControls) {
        if (c.isText())
            smallest = std::min(smallest, c.fontHeight());
    }
    return smallest;
}

int boardTop(const char* name)
{
    for (const BoardControl& c : BoardControls) {
        if (qstrcmp(c.name, name) == 0)
            return c.place.top;
    }
    Q_ASSERT_X(false, "boardTop", name);
    return 0;
}

// The schematic is a drawing on white paper, so nothing on it may take a colour from the
// application's palette.
QPalette paperPalette()
{
    QPalette paper;
    for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::AlternateBase,
             QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::BrightText,
             QPalette::ToolTipBase, QPalette::HighlightedText })
        paper.setColor(role, Qt::white);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
             QPalette::ToolTipText, QPalette::Shadow, QPalette::Highlight })
        paper.setColor(role, Qt::black);
    for (QPalette::ColorRole role : { QPalette::Dark, QPalette::Mid, QPalette::PlaceholderText })
        paper.setColor(role, Qt::darkGray);
    paper.setColor(QPalette::Link, Qt::blue);
    paper.setColor(QPalette::LinkVisited, Qt::darkMagenta);
    // No widget paints with it, but with every role set the palette is whole: each of the many
    // controls that take it keeps it as it is, without merging in the window's.
    paper.setBrush(QPalette::NoRole, paper.brush(QPalette::NoRole));
    return paper;
}
