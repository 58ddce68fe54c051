// SPDX-License-Identifier: MIT
#include "rgbledboard.h"

#include "app/designpixels.h"
#include "circuit/picturewidget.h"
#include "circuit/rgbled.h"
#include "circuit/shapewidget.h"
#include "circuit/valueboxstyle.h"
#include "colour/colourmodel.h"
#include "colour/leddisplay.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QSlider>

#include <algorithm>

using K = BoardKind;

const std::array<BoardControl, BoardControlCount> BoardControls = { {
    { K::Board, "Shape22", 10, 56, 1192, 600 },
    { K::StaticText, "StaticText1", 10, 10, 486, 29,
        QT_TRANSLATE_NOOP("TfZarnov", "Electronics simulation: Simple Quorvel."), 20, true },
    { K::Wire, "Shape1", 25, 229, 4, 415 },
    { K::Wire, "Shape2", 270, 72, 868, 4 },
    { K::Picture, "imPowerSupply1", 80, 110, 217, 162, "driver stage" },
    { K::Wire, "Shape3", 25, 229, 55, 4 },
    { K::Wire, "Shape4", 270, 72, 4, 40 },
    { K::Picture, "imPowerSupply2", 455, 110, 217, 162, "driver stage" },
    { K::Wire, "Shape5", 400, 229, 55, 4 },
    { K::Wire, "Shape6", 645, 72, 4, 40 },
    { K::Picture, "imPowerSupply3", 830, 110, 217, 162, "driver stage" },
    { K::Wire, "Shape7", 775, 229, 55, 4 },
    { K::Wire, "Shape8", 1020, 72, 4, 40 },
    { K::Wire, "Shape9", 25, 290, 752, 4 },
    { K::Wire, "Shape10", 400, 229, 4, 64 },
    { K::Wire, "Shape11", 775, 229, 4, 64 },
    { K::Dot, "Shape12", 20, 284, 15, 15 },
    { K::Dot, "Shape13", 395, 284, 15, 15 },
    { K::Dot, "Shape14", 639, 66, 15, 15 },
    { K::Dot, "Shape15", 1014, 66, 15, 15 },
    { K::Wire, "Shape16", 270, 270, 4, 44 },
    { K::Wire, "Shape17", 645, 270, 4, 44 },
    { K::Wire, "Shape18", 1020, 270, 4, 44 },
    { K::Picture, "Image7", 255, 314, 35, 77, "220 ohm resistor" },
    { K::Picture, "Image8", 630, 314, 35, 77, "220 ohm resistor" },
    { K::Picture, "Image9", 1005, 314, 35, 77, "220 ohm resistor" },
    { K::Picture, "Image11", 598, 452, 101, 123, "RGB LED top view" },
    { K::Wire, "Shape23", 645, 389, 4, 78 },
    { K::Wire, "Shape29", 645, 560, 4, 84 },
    { K::Wire, "Shape19", 270, 389, 4, 24 },
    { K::Wire, "Shape20", 1020, 389, 4, 24 },
    { K::Wire, "Shape24", 626, 413, 4, 58 },
    { K::Wire, "Shape28", 664, 413, 4, 58 },
    { K::Wire, "Shape30", 270, 413, 356, 4 },
    { K::Wire, "Shape40", 664, 413, 359, 4 },
    { K::Wire, "Shape21", 25, 640, 1033, 4 },
    { K::Label, "laVoltage1", 1146, 61, 33, 23, "+5V", 17, true },
    { K::Label, "laVoltage2", 1146, 630, 38, 23, "GND", 17, true },
    { K::Wire, "shSwitchH", 1054, 616, 40, 10 },
    { K::Wire, "shSwitchV", 1069, 600, 10, 20 },
    { K::Wire, "Shape32", 1088, 640, 50, 4 },
    { K::Dot, "Shape41", 1056, 634, 15, 15 },
    { K::Dot, "Shape42", 1081, 634, 15, 15 },
    { K::ClickArea, "imSwitch", 1050, 596, 48, 34 },
    { K::Led, "shLed", 625, 489, 50, 50 },
    { K::Slider, "tbPot1", 40, 672, 1000, 31 },
    { K::Slider, "tbPot2", 40, 724, 1000, 31 },
    { K::Slider, "tbPot3", 40, 776, 1000, 31 },
    { K::Label, "laPot1", 10, 676, 20, 25, "P\u2081" },
    { K::Label, "laPot2", 10, 728, 20, 25, "P\u2082" },
    { K::Label, "laPot3", 10, 780, 20, 25, "P\u2083" },
    { K::ValueBox, "edPot1", 1048, 672, 65, 33, "0" },
    { K::ValueBox, "edPot2", 1048, 724, 65, 33, "0" },
    { K::ValueBox, "edPot3", 1048, 776, 65, 33, "0" },
    { K::ValueBox, "edRed", 1137, 672, 65, 33 },
    { K::ValueBox, "edGreen", 1137, 724, 65, 33 },
    { K::ValueBox, "edBlue", 1137, 776, 65, 33 },
    { K::Label, "Label3", 211, 89, 38, 25, "1 kΩ" },
    { K::Label, "Label4", 586, 89, 38, 25, "1 kΩ" },
    { K::Label, "Label5", 960, 89, 38, 25, "1 kΩ" },
    { K::Label, "Label6", 290, 338, 49, 25, "220 Ω" },
    { K::Label, "Label7", 665, 338, 49, 25, "220 Ω" },
    { K::Label, "Label8", 955, 338, 49, 25, "220 Ω" },
    { K::Label, "laT3", 1032, 260, 40, 25, "8050" },
    { K::Label, "laT2", 656, 260, 40, 25, "8050" },
    { K::Label, "laT1", 282, 260, 40, 25, "8050" },
    { K::Label, "laP1", 102, 184, 20, 25, "P\u2081" },
    { K::Label, "laP2", 477, 184, 20, 25, "P\u2082" },
    { K::Label, "laP3", 852, 184, 20, 25, "P\u2083" },
    { K::Label, "Label12", 110, 242, 48, 25, "10 kΩ" },
    { K::Label, "Label13", 485, 242, 48, 25, "10 kΩ" },
    { K::Label, "Label14", 861, 242, 48, 25, "10 kΩ" },
    { K::Label, "Label15", 1104, 601, 10, 25, "S" },
    { K::Label, "laLed", 656, 561, 217, 25,
        QT_TRANSLATE_NOOP("TfZarnov", "Common cathode RGB LED") },
    // Its text is the LED display's, from the first refresh on.
    { K::ColourLabel, "laLedColor", 700, 501, 85, 25 },
    // The junction dots come last so that they cover the wires and pictures they join.
    { K::Dot, "Shape45", 544, 224, 15, 15 },
    { K::Dot, "Shape43", 920, 224, 15, 15 },
    { K::Dot, "Shape44", 168, 224, 15, 15 },
    { K::Dot, "Shape31", 87, 224, 15, 15 },
    { K::Dot, "Shape25", 264, 119, 15, 15 },
    { K::Dot, "Shape33", 462, 224, 15, 15 },
    { K::Dot, "Shape26", 639, 119, 15, 15 },
    { K::Dot, "Shape34", 837, 224, 15, 15 },
    { K::Dot, "Shape27", 1014, 119, 15, 15 },
    { K::Dot, "Shape46", 639, 634, 15, 15 },
} };

namespace {

// The board's fonts, one per height and weight, made once and shared by every label that uses
// it. The face is the platform's default, named by its own family rather than the generic alias
// it came as: Qt then finds it directly, without building a fallback list of fonts for each
// script the captions use (the "Ω" is Greek).
// One number for a board font, by its design height and weight.
int fontKey(int designHeight, bool bold) { return designHeight * 2 + (bold ? 1 : 0); }

class BoardFonts {
public:
    explicit BoardFonts(const QFont& windowFont)
        : m_base(windowFont)
    {
        m_base.setFamily(QFontInfo(windowFont).family());
    }

    QFont of(int designHeight, bool bold)
    {
        const int key = fontKey(designHeight, bold);
        auto it = m_fonts.constFind(key);
        if (it == m_fonts.constEnd()) {
            QFont font = m_base;
            font.setPixelSize(dp(designHeight));
            font.setBold(bold);
            it = m_fonts.insert(key, font);
        }
        return *it;
    }

private:
    QFont m_base;
    QHash<int, QFont> m_fonts;
};

// The layout pictures by the names the table gives them; the window starts with the drawing
// of the common-cathode circuit.
Schematic layoutDrawing(const char* name)
{
    const QLatin1String n(name);
    if (n == QLatin1String("driver stage"))
        return Schematic::DriverStageNpn;
    if (n == QLatin1String("220 ohm resistor"))
        return Schematic::Resistor220;
    Q_ASSERT(n == QLatin1String("RGB LED top view"));
    return Schematic::RgbLedTopView;
}

QRect designRect(const BoardControl& c) { return QRect(c.left, c.top, c.width, c.height); }

QRect placeOf(const BoardControl& c) { return dpRect(c.left, c.top, c.width, c.height); }

bool isText(const BoardControl& c)
{
    return c.kind == K::StaticText || c.kind == K::Label || c.kind == K::ColourLabel;
}

// The white drawing area; whatever lies wholly inside it is part of the drawing, the rest (the
// heading above it, the pot rows below) belongs to the window and follows the desktop.
const BoardControl& paperArea()
{
    const BoardControl& board = BoardControls.front();
    Q_ASSERT(board.kind == BoardKind::Board);
    return board;
}

bool liesOnPaper(const BoardControl& c) { return designRect(paperArea()).contains(designRect(c)); }

// Shapes and pictures paint in colours of their own; the palette is for what draws with the
// style: text and the switch's focus frame.
bool drawsWithPalette(const BoardControl& c) { return isText(c) || c.kind == K::ClickArea; }

ShapeWidget* createShape(
    ShapeWidget::Kind kind, const QColor& fill, const QPalette& paper, QWidget* board)
{
    auto* shape = new ShapeWidget(kind, board);
    shape->setBrushColor(fill);
    shape->setPenColor(paper.color(QPalette::WindowText));
    return shape;
}

QLabel* createLabel(QWidget* board)
{
    auto* label = new QLabel(board);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QSlider* createPot(QWidget* board)
{
    auto* slider = new QSlider(Qt::Horizontal, board);
    slider->setRange(PotMin, PotMax);
    slider->setSingleStep(10);
    slider->setPageStep(100);
    slider->setValue(0);
    // Reachable by mouse and, once clicked, by the keys; never by Tab.
    slider->setFocusPolicy(Qt::ClickFocus);
    return slider;
}

QLineEdit* createValueBox(QWidget* board, QStyle* style)
{
    auto* box = new QLineEdit(board);
    box->setStyle(style);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

QWidget* createControl(const BoardControl& c, QWidget* board, const QPalette& paper,
    const QColor& formColor, QStyle* boxStyle)
{
    const QColor ink = paper.color(QPalette::WindowText);
    switch (c.kind) {
    case K::Board:
        return createShape(
            ShapeWidget::Kind::Rectangle, paper.color(QPalette::Window), paper, board);
    case K::Wire:
        return createShape(ShapeWidget::Kind::Rectangle, ink, paper, board);
    case K::Dot:
        return createShape(ShapeWidget::Kind::Circle, ink, paper, board);
    case K::Led:
        return createShape(ShapeWidget::Kind::Circle, formColor, paper, board);
    case K::Picture: {
        auto* picture = new PictureWidget(board);
        picture->setDrawing(layoutDrawing(c.content), QPoint(c.left, c.top));
        return picture;
    }
    case K::ClickArea: {
        auto* area = new PictureWidget(board);
        area->setClickable(true);
        return area;
    }
    case K::Slider:
        return createPot(board);
    case K::ValueBox:
        return createValueBox(board, boxStyle);
    case K::StaticText:
    case K::Label:
    case K::ColourLabel:
        return createLabel(board);
    }
    return nullptr;
}

} // namespace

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

int boardSmallestText()
{
    int smallest = BoardControls.front().fontHeight;
    for (const BoardControl& c : BoardControls) {
        if (isText(c))
            smallest = std::min(smallest, c.fontHeight);
    }
    return smallest;
}

int boardTop(const char* name)
{
    for (const BoardControl& c : BoardControls) {
        if (qstrcmp(c.name, name) == 0)
            return c.top;
    }
    Q_ASSERT_X(false, "boardTop", name);
    return 0;
}

void TfZarnov::createControls()
{
    m_board = new QWidget(this);
    m_board->setObjectName(QStringLiteral("board"));
    // The schematic is a drawing, the same in every language: under a right-to-left language the
    // menus and boxes mirror, the board and its pot rows keep their places and directions.
    m_board->setLayoutDirection(Qt::LeftToRight);
    setCentralWidget(m_board);

    const QPalette paper = paperPalette();
    // Made after the board, so that it outlives the boxes that use it.
    auto* boxStyle = new ValueBoxStyle(this);
    // Created in table order: each control paints over the ones made before it.
    m_boardControls.clear();
    m_boardControls.reserve(BoardControls.size());
    for (const BoardControl& c : BoardControls) {
        QWidget* widget = createControl(c, m_board, paper, formColor(), boxStyle);
        widget->setObjectName(QLatin1String(c.name));
        widget->setGeometry(placeOf(c));
        if (liesOnPaper(c) && drawsWithPalette(c))
            widget->setPalette(paper);
        m_boardControls.push_back(widget);
    }

    const auto control = [this](const char* name, auto*& member) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(member)>>;
        member = m_board->findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        Q_ASSERT(member);
    };
    control("imPowerSupply1", imPowerSupply1);
    control("imPowerSupply2", imPowerSupply2);
    control("imPowerSupply3", imPowerSupply3);
    control("laVoltage1", laVoltage1);
    control("laVoltage2", laVoltage2);
    control("shSwitchH", shSwitchH);
    control("shSwitchV", shSwitchV);
    control("imSwitch", imSwitch);
    control("shLed", shLed);
    control("tbPot1", tbPot1);
    control("tbPot2", tbPot2);
    control("tbPot3", tbPot3);
    control("laPot1", laPot1);
    control("laPot2", laPot2);
    control("laPot3", laPot3);
    control("edPot1", edPot1);
    control("edPot2", edPot2);
    control("edPot3", edPot3);
    control("edRed", edRed);
    control("edGreen", edGreen);
    control("edBlue", edBlue);
    control("laT1", laT1);
    control("laT2", laT2);
    control("laT3", laT3);
    control("laP1", laP1);
    control("laP2", laP2);
    control("laP3", laP3);
    control("laLed", laLed);
    control("laLedColor", laLedColor);

    // The colour label is the drawing's one inverted text: white on its own black patch.
    laLedColor->setAutoFillBackground(true);
    QPalette ledColorPalette = paper;
    ledColorPalette.setColor(QPalette::Window, paper.color(QPalette::WindowText));
    ledColorPalette.setColor(QPalette::WindowText, paper.color(QPalette::Window));
    laLedColor->setPalette(ledColorPalette);
}

void TfZarnov::setControlFonts()
{
    BoardFonts fonts(font());
    m_board->setFont(fonts.of(18, false));
    for (size_t i = 0; i < BoardControls.size(); ++i) {
        const BoardControl& c = BoardControls[i];
        if (isText(c) && (c.fontHeight != 18 || c.bold))
            m_boardControls[i]->setFont(fonts.of(c.fontHeight, c.bold));
    }
}

void TfZarnov::setControlTexts()
{
    setControlFonts();
    // Most captions show more than once, each time in the same font: each is measured once.
    QHash<QPair<int, QString>, int> widths;
    for (size_t i = 0; i < BoardControls.size(); ++i) {
        const BoardControl& c = BoardControls[i];
        QWidget* widget = m_boardControls[i];
        // Part names and values have no translation; the words are marked in the table.
        const QString content = QCoreApplication::translate("TfZarnov", c.content);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (c.kind == K::ColourLabel)
                setAutoSizedText(label, ledLabelText(LedDisplayFor(false, 0, 0, 0, {})));
            else {
                const QPair<int, QString> key(fontKey(c.fontHeight, c.bold), content);
                auto width = widths.constFind(key);
                if (width == widths.constEnd())
                    width = widths.insert(key, label->fontMetrics().horizontalAdvance(content));
                setCaption(label, content, *width);
            }
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            box->setText(content);
        }
    }
}

void TfZarnov::layOutControls()
{
    for (size_t i = 0; i < BoardControls.size(); ++i)
        m_boardControls[i]->setGeometry(placeOf(BoardControls[i]));
    setControlFonts();
    // The labels keep their texts; their widths follow the new font as when the text was set.
    for (size_t i = 0; i < BoardControls.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(m_boardControls[i]);
        if (!label)
            continue;
        if (BoardControls[i].kind == K::ColourLabel) {
            label->resize(label->fontMetrics().horizontalAdvance(label->text()), label->height());
            continue;
        }
        // As wide as its first caption made it, so that the start size comes back exactly, and
        // without setting a text again, which a screen reader would take for news.
        const QFontMetrics metrics = label->fontMetrics();
        const int width = std::max({ label->width(),
            metrics.horizontalAdvance(QString::fromUtf8(BoardControls[i].content)),
            metrics.horizontalAdvance(label->text()) });
        label->resize(width, label->height());
    }
    PlaceSwitch(Switch);
}
