// SPDX-License-Identifier: MIT
#include "valueboxstyle.h"

#include <QPainter>
#include <QStyleOption>

ValueBoxStyle::ValueBoxStyle(QObject* parent) { setParent(parent); }

QRect ValueBoxStyle::subElementRect(
    SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_LineEditContents)
        return option->rect.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    return QProxyStyle::subElementRect(element, option, widget);
}

void ValueBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!frame || (element != PE_PanelLineEdit && element != PE_FrameLineEdit)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect r = option->rect;
    if (element == PE_PanelLineEdit) {
        painter->fillRect(r, option->palette.brush(QPalette::Base));
        if (frame->lineWidth > 0)
            drawPrimitive(PE_FrameLineEdit, option, painter, widget);
        return;
    }
    // The colours of the usual line-edit frame, without its rounded, antialiased corners.
    const bool focused = option->state & State_HasFocus;
    const QColor edge = focused ? option->palette.color(QPalette::Highlight)
                                : option->palette.color(QPalette::Window).darker(140);
    // Fills without antialiasing round to whole device pixels. The far edges reach one pixel
    // past the rectangle, where the widget's clip cuts them: at a fractional scale that clip
    // may round a pixel wider, and the pixel must not show the background.
    painter->fillRect(QRect(r.left(), r.top(), r.width() + 1, 1), edge);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width() + 1, 2), edge);
    painter->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 1), edge);
    painter->fillRect(QRect(r.right(), r.top() + 1, 2, r.height() - 1), edge);
}
