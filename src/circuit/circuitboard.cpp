// SPDX-License-Identifier: MIT
#include "circuitboard.h"

#include "app/designscale.h"
#include "circuit/boardtable.h"
#include "circuit/circuitroutines.h"
#include "circuit/picturewidget.h"
#include "circuit/potstyle.h"
#include "circuit/shapewidget.h"
#include "circuit/switchrecord.h"
#include "circuit/valueboxstyle.h"
#include "colour/colourmodel.h"
#include "colour/leddisplay.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPair>
#include <QSlider>

#include <algorithm>

namespace {

// One number for a board font, by its design height and weight.
int fontKey(int designHeight, bool bold) { return designHeight * 2 + (bold ? 1 : 0); }

// The board's fonts, one per height and weight, made once and shared by every label that uses
// it. The face is the platform's default, named by its own family rather than the generic alias
// it came as: Qt then finds it directly, without building a fallback list of fonts for each
// script the captions use (the "Ω" is Greek).
class BoardFonts {
public:
    BoardFonts(const QFont& windowFont, const DesignScale& scale)
        : m_base(windowFont)
        , m_scale(scale)
    {
        m_base.setFamily(QFontInfo(windowFont).family());
    }

    QFont of(int designHeight, bool bold)
    {
        const int key = fontKey(designHeight, bold);
        auto it = m_fonts.constFind(key);
        if (it == m_fonts.constEnd()) {
            QFont font = m_base;
            font.setPixelSize(m_scale.dp(designHeight));
            font.setBold(bold);
            it = m_fonts.insert(key, font);
        }
        return *it;
    }

private:
    QFont m_base;
    const DesignScale& m_scale;
    QHash<int, QFont> m_fonts;
};

// The board's font, made smaller where the widest reading would not leave room inside the box.
// The box's frame and the line edit's own margins keep their pixels at every zoom, so at a small
// one the font must give up more than its share.
QFont valueBoxFont(QFont font, int boxWidth)
{
    const int frame = ValueBoxStyle::FrameWidth;
    const int lineEditMargin = 2; // Qt's, each side
    const int cursor = 1; // kept free at the right, where a right-aligned text ends
    const int room
        = boxWidth - 2 * (frame + lineEditMargin) - cursor - ValueBoxStyle::ReadingMargin;
    const QString widest = QStringLiteral("10000");
    while (font.pixelSize() > 1 && QFontMetrics(font).horizontalAdvance(widest) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QRect designPlace(const BoardControl& c, const DesignScale& scale)
{
    return scale.rect(c.place.left, c.place.top, c.place.width, c.place.height);
}

// Shapes and pictures paint in colours of their own; the palette is for what draws with the
// style: text and the switch's focus frame.
bool drawsWithPalette(const BoardControl& c)
{
    return c.isText() || c.kind == BoardKind::ClickArea;
}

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
    case BoardKind::Board:
        return createShape(
            ShapeWidget::Kind::Rectangle, paper.color(QPalette::Window), paper, board);
    case BoardKind::Wire:
        return createShape(ShapeWidget::Kind::Rectangle, ink, paper, board);
    case BoardKind::Dot:
        return createShape(ShapeWidget::Kind::Circle, ink, paper, board);
    case BoardKind::Led:
        return createShape(ShapeWidget::Kind::Circle, formColor, paper, board);
    case BoardKind::Picture: {
        auto* picture = new PictureWidget(board);
        picture->setDrawing(c.drawing(), QPoint(c.place.left, c.place.top));
        return picture;
    }
    case BoardKind::ClickArea: {
        auto* area = new PictureWidget(board);
        area->setClickable(true);
        return area;
    }
    case BoardKind::Slider:
        return createPot(board);
    case BoardKind::ValueBox:
        return createValueBox(board, boxStyle);
    case BoardKind::StaticText:
    case BoardKind::Label:
    case BoardKind::ColourLabel:
        return createLabel(board);
    }
    return nullptr;
}

} // namespace

CircuitBoard::CircuitBoard(QWidget& window, const DesignScale& scale)
    : QWidget(&window)
    , m_window(window)
    , m_scale(scale)
{
    setObjectName(QStringLiteral("board"));
    // The schematic is a drawing, the same in every language: under a right-to-left language the
    // menus and boxes mirror, the board and its pot rows keep their places and directions.
    setLayoutDirection(Qt::LeftToRight);

    const QPalette paper = paperPalette();
    // Made after the board, so that it outlives the boxes that use it.
    auto* boxStyle = new ValueBoxStyle(this);
    // Created in table order: each control paints over the ones made before it.
    m_controls.reserve(BoardControls.size());
    for (const BoardControl& c : BoardControls) {
        QWidget* widget = createControl(c, this, paper, formColor(), boxStyle);
        widget->setObjectName(QLatin1String(c.name));
        widget->setGeometry(designPlace(c, m_scale));
        if (auto* picture = qobject_cast<PictureWidget*>(widget))
            picture->setDesignScale(m_scale.factor());
        if (liesOnPaper(c) && drawsWithPalette(c))
            widget->setPalette(paper);
        m_controls.push_back(widget);
    }
    // The stages are the pictures that start with the driver stage's drawing.
    std::size_t stage = 0;
    for (std::size_t i = 0; i < BoardControls.size(); ++i) {
        if (BoardControls[i].drawing() == Schematic::DriverStageNpn)
            m_stages.at(stage++) = static_cast<PictureWidget*>(m_controls[i]);
    }
    Q_ASSERT(stage == m_stages.size());

    // The colour label is the drawing's one inverted text: white on its own black patch.
    QWidget* colourLabel = controlsOf(BoardKind::ColourLabel).front();
    colourLabel->setAutoFillBackground(true);
    QPalette inverted = paper;
    inverted.setColor(QPalette::Window, paper.color(QPalette::WindowText));
    inverted.setColor(QPalette::WindowText, paper.color(QPalette::Window));
    colourLabel->setPalette(inverted);
}

QWidget* CircuitBoard::namedControl(const char* name) const
{
    for (std::size_t i = 0; i < BoardControls.size(); ++i) {
        if (qstrcmp(BoardControls[i].name, name) == 0)
            return m_controls[i];
    }
    return nullptr;
}

std::vector<QWidget*> CircuitBoard::controlsOf(BoardKind kind) const
{
    std::vector<QWidget*> found;
    for (std::size_t i = 0; i < BoardControls.size(); ++i) {
        if (BoardControls[i].kind == kind)
            found.push_back(m_controls[i]);
    }
    return found;
}

StagePictures CircuitBoard::stagePictures() const
{
    StagePictures pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i] = { m_stages[i]->image(), m_stages[i]->drawing() };
    return pictures;
}

bool CircuitBoard::showStagePictures(const StagePictures& pictures)
{
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QImage& image = pictures[i].image;
        if (!image.isNull() && image.size() != m_stages[i]->pixelSize())
            return false;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        PictureWidget* stage = m_stages[i];
        if (!pictures[i].image.isNull())
            stage->setImage(pictures[i].image);
        else if (pictures[i].drawing != Schematic::None)
            stage->setDrawing(pictures[i].drawing, stage->designOrigin());
    }
    return true;
}

QColor CircuitBoard::formColor() const { return m_window.palette().color(QPalette::Window); }

void CircuitBoard::setFonts()
{
    BoardFonts fonts(m_window.font(), m_scale);
    const BoardText plain {};
    setFont(fonts.of(plain.fontHeight, plain.bold));
    // The boxes are all as wide.
    const QFont boxFont = valueBoxFont(font(), controlsOf(BoardKind::ValueBox).front()->width());
    for (size_t i = 0; i < BoardControls.size(); ++i) {
        const BoardControl& c = BoardControls[i];
        if (c.isText() && (c.fontHeight() != plain.fontHeight || c.bold() != plain.bold))
            m_controls[i]->setFont(fonts.of(c.fontHeight(), c.bold()));
        else if (c.kind == BoardKind::ValueBox)
            m_controls[i]->setFont(boxFont);
    }
}

void CircuitBoard::setTexts()
{
    setFonts();
    // Most captions show more than once, each time in the same font: each is measured once.
    QHash<QPair<int, QString>, int> widths;
    for (size_t i = 0; i < BoardControls.size(); ++i) {
        const BoardControl& c = BoardControls[i];
        QWidget* widget = m_controls[i];
        // Part names and values have no translation; the words are marked in the table.
        const QString text = QCoreApplication::translate("TfZarnov", c.text());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (c.kind == BoardKind::ColourLabel) {
                setAutoSizedText(label, ledLabelText(LedDisplayFor(false, 0, 0, 0, {})));
            } else {
                const QPair<int, QString> key(fontKey(c.fontHeight(), c.bold()), text);
                auto width = widths.constFind(key);
                if (width == widths.constEnd())
                    width = widths.insert(key, label->fontMetrics().horizontalAdvance(text));
                setCaption(label, text, *width);
            }
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            box->setText(text);
        }
    }
    placeHeadings();
}

void CircuitBoard::layOut()
{
    // Made the first time the zoom changes: at the design size the pots keep the desktop's
    // style, and the start need not pay for another.
    if (!m_potStyle) {
        m_potStyle = new PotStyle(m_scale, this);
        for (QWidget* pot : controlsOf(BoardKind::Slider))
            pot->setStyle(m_potStyle);
    }
    m_origin = origin();
    for (size_t i = 0; i < BoardControls.size(); ++i) {
        m_controls[i]->setGeometry(designPlace(BoardControls[i], m_scale).translated(m_origin));
        if (auto* picture = qobject_cast<PictureWidget*>(m_controls[i]))
            picture->setDesignScale(m_scale.factor());
    }
    setFonts();
    // The labels keep their texts; their widths follow the new font as when the text was set.
    for (size_t i = 0; i < BoardControls.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(m_controls[i]);
        if (!label)
            continue;
        if (BoardControls[i].kind == BoardKind::ColourLabel) {
            label->resize(label->fontMetrics().horizontalAdvance(label->text()), label->height());
            continue;
        }
        // As wide as its first caption made it, so that the start size comes back exactly, and
        // without setting a text again, which a screen reader would take for news.
        const QFontMetrics metrics = label->fontMetrics();
        const int width = std::max(
            { label->width(), metrics.horizontalAdvance(QString::fromUtf8(BoardControls[i].text())),
                metrics.horizontalAdvance(label->text()) });
        label->resize(width, label->height());
    }
    placeHeadings();
}

void CircuitBoard::placeHeadings()
{
    const bool rightToLeft = m_window.layoutDirection() == Qt::RightToLeft;
    for (size_t i = 0; i < BoardControls.size(); ++i) {
        const BoardControl& c = BoardControls[i];
        if (c.kind != BoardKind::StaticText)
            continue;
        auto* label = static_cast<QLabel*>(m_controls[i]);
        // Mirrored across the board; a label grown to a longer caption grows leftwards.
        const int left = rightToLeft ? m_scale.dp(BoardWidth - c.place.left) - label->width()
                                     : m_scale.dp(c.place.left);
        label->move(m_origin + QPoint(left, m_scale.dp(c.place.top)));
        label->setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    }
}

void CircuitBoard::placeSwitch(const TSwitch& sw)
{
    if (!sw.ShapeH)
        return;
    const int drop = sw.Closed ? sw.Drop : 0;
    sw.ShapeH->move(sw.ShapeH->x(), m_origin.y() + m_scale.dp(sw.TopH + drop));
    sw.ShapeV->move(sw.ShapeV->x(), m_origin.y() + m_scale.dp(sw.TopV + drop));
    sw.Image->move(sw.Image->x(), m_origin.y() + m_scale.dp(sw.TopImage + drop));
}

void CircuitBoard::setCentred(bool centred)
{
    m_centred = centred;
    followOrigin();
}

void CircuitBoard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    followOrigin();
}

QSize CircuitBoard::drawingSize() const
{
    return QSize(m_scale.dp(BoardWidth), m_scale.dp(BoardHeight));
}

QPoint CircuitBoard::origin() const
{
    if (!m_centred)
        return QPoint();
    const QSize spare = size() - drawingSize();
    return QPoint(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2));
}

void CircuitBoard::followOrigin()
{
    // Moved as they are: the labels keep the widths their captions gave them.
    const QPoint shift = origin() - m_origin;
    if (shift.isNull())
        return;
    m_origin += shift;
    for (QWidget* control : m_controls)
        control->move(control->pos() + shift);
}

void CircuitBoard::retranslate()
{
    for (size_t i = 0; i < BoardControls.size(); ++i) {
        const BoardControl& c = BoardControls[i];
        if (c.kind == BoardKind::StaticText) {
            setCaption(static_cast<QLabel*>(m_controls[i]),
                QCoreApplication::translate("TfZarnov", c.text()));
        }
    }
    placeHeadings();
}

QImage CircuitBoard::picture(qreal ratio) const
{
    QImage picture((QSizeF(drawingSize()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    // On paper the controls off the drawing print in ink too, whatever the desktop's colours.
    // Rendering changes nothing the user sees, but render() is not const.
    auto* self = const_cast<CircuitBoard*>(this);
    self->setPalette(paperPalette());
    self->render(
        &picture, QPoint(), QRegion(QRect(m_origin, drawingSize())), QWidget::DrawChildren);
    self->setPalette(QPalette());
    return picture;
}

void CircuitBoard::setCaption(QLabel* label, const QString& caption)
{
    setCaption(label, caption, label->fontMetrics().horizontalAdvance(caption));
}

void CircuitBoard::setCaption(QLabel* label, const QString& caption, int textWidth)
{
    // The layout's label widths fit the design font; a wider system font must not clip the text.
    label->setText(caption);
    if (textWidth > label->width())
        label->resize(textWidth, label->height());
}

void CircuitBoard::setAutoSizedText(QLabel* label, const QString& text)
{
    // Measuring the text is the dear part, and the refresh sets the same text again and again.
    if (text == label->text())
        return;
    label->setText(text);
    label->resize(label->fontMetrics().horizontalAdvance(text), label->height());
}
