// SPDX-License-Identifier: MIT
// The circuit window's central widget: the schematic and the pot rows, built from the board table.
// It makes every control in table order, named as the table names it, and owns what depends on
// the design scale: the fonts, the caption widths and the layout.
#pragma once

#include "circuit/circuitstate.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

class DesignScale;
class PictureWidget;
class PotStyle;
class QLabel;
enum class BoardKind;
struct TSwitch;

class CircuitBoard : public QWidget {
    Q_OBJECT

public:
    // The controls are made placed and named but without texts, which need the font list. The
    // board lies in `window`, whose font, colours and direction it takes.
    CircuitBoard(QWidget& window, const DesignScale& scale);

    // A control by its name in the board table; null for a name that is not there.
    QWidget* namedControl(const char* name) const;
    template <class Control> Control* control(const char* name) const
    {
        auto* found = qobject_cast<Control*>(namedControl(name));
        Q_ASSERT_X(found, "CircuitBoard::control", name);
        return found;
    }

    // The board's fonts and first texts.
    void setTexts();
    // Every control at its table place and font for the scale as it stands now, with the texts
    // it shows; the switch's parts at their rest, for placeSwitch() to put where the switch has
    // them.
    void layOut();
    // The captions of the window's own words, in the language in use.
    void retranslate();
    // Puts the switch's parts where its state has them.
    void placeSwitch(const TSwitch& sw);
    // The heading above the drawing belongs to the window: in a right-to-left language it sits
    // at the right, where a reader of that language starts.
    void placeHeadings();
    // Whether the drawing stays in the middle of a board larger than itself (full screen), or
    // at its top left corner, where a window's edge resized by hand leaves it.
    void setCentred(bool centred);

    // What the three driver stages show.
    StagePictures stagePictures() const;
    // Shows what the stages showed, where each picture still has the size of its stage; false,
    // with nothing shown, where one has another size (the zoom changed since).
    bool showStagePictures(const StagePictures& pictures);

    // The LED's fill while the switch is open: the window's own background colour.
    QColor formColor() const;
    // The board's drawing and pot rows as they stand, `ratio` device pixels to a logical pixel,
    // on white.
    QImage picture(qreal ratio) const;

    // Sets a label's caption, widening the label where the font needs more than its layout width.
    static void setCaption(QLabel* label, const QString& caption);
    // The same with the caption's width in the label's font already known.
    static void setCaption(QLabel* label, const QString& caption, int textWidth);
    // Sets a label's text and fits its width to it, as an auto-sized label does.
    static void setAutoSizedText(QLabel* label, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The controls of one kind, in table order.
    std::vector<QWidget*> controlsOf(BoardKind kind) const;
    void setFonts();
    QSize drawingSize() const;
    // Where the drawing's top left corner lies on the board: its margins.
    QPoint origin() const;
    // Moves every control with the drawing's corner when that changed.
    void followOrigin();

    QWidget& m_window;
    const DesignScale& m_scale;
    std::vector<QWidget*> m_controls; // in the board table's order
    std::array<PictureWidget*, 3> m_stages {}; // the driver stages, red to blue
    PotStyle* m_potStyle = nullptr;
    bool m_centred = false;
    QPoint m_origin; // where the controls are placed now
};
