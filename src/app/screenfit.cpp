// SPDX-License-Identifier: MIT
#include "screenfit.h"

#include "app/platform.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

qreal fittingZoom(const WindowExtent& extent, const QRect& available)
{
    if (available.isEmpty() || extent.scaled.isEmpty())
        return std::numeric_limits<qreal>::max();
    // One pixel to spare on each axis: every edge rounds to a whole logical pixel on its own.
    const qreal byWidth
        = qreal(available.width() - extent.fixed.width() - 1) / extent.scaled.width();
    const qreal byHeight
        = qreal(available.height() - extent.fixed.height() - 1) / extent.scaled.height();
    return std::max<qreal>(std::min(byWidth, byHeight), 0.01);
}

qreal readableZoom(int smallestDesignText, qreal density)
{
    return ReadableTextPixels / (smallestDesignText * density);
}

const std::vector<qreal>& zoomSteps()
{
    static const std::vector<qreal> steps { 0.5, 0.67, 0.8, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0 };
    return steps;
}

qreal nextZoom(qreal current, int direction, qreal start, qreal lowest, qreal highest)
{
    // Zooms that differ by less than this are the same step: a fitted start lies between steps.
    constexpr qreal Same = 0.005;
    std::vector<qreal> candidates = zoomSteps();
    candidates.push_back(start);
    qreal best = current;
    for (const qreal z : candidates) {
        if (z < lowest - Same || z > highest + Same)
            continue;
        if (direction > 0 && z > current + Same && (best == current || z < best))
            best = z;
        if (direction < 0 && z < current - Same && (best == current || z > best))
            best = z;
    }
    return best;
}

QPoint placeInside(const QRect& frame, const QRect& available)
{
    if (available.isEmpty())
        return frame.topLeft();
    const auto axis = [](int at, int size, int from, int length) {
        if (size >= length)
            return from;
        return std::clamp(at, from, from + length - size);
    };
    return QPoint(axis(frame.x(), frame.width(), available.x(), available.width()),
        axis(frame.y(), frame.height(), available.y(), available.height()));
}

QSize windowFrameExtra(const QWidget* window)
{
    // A window without a frame (the circuit window in a page) has nothing around it.
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return QSize();
    if (window->isVisible() && window->frameGeometry() != window->geometry())
        return window->frameGeometry().size() - window->geometry().size();
    return guessedFrameExtra();
}

QSize guessedFrameExtra()
{
    const int border = 4;
    const int title = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QSize(2 * border, title + 2 * border);
}

void keepWindowInside(QWidget* window, const QRect& available)
{
    // A window's position is its frame's corner, before and after it is shown.
    const QRect frame(window->pos(), window->size() + windowFrameExtra(window));
    const QPoint inside = placeInside(frame, available);
    if (inside != frame.topLeft())
        window->move(inside);
}

void setUpTopLevel(QWidget* window, bool main, const QPoint& place)
{
    if (inBrowserPage() && main) {
        window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
        window->move(0, 0);
        return;
    }
    const Qt::WindowFlags buttons = main ? Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                                         : Qt::WindowCloseButtonHint;
    window->setWindowFlags((inBrowserPage() ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | buttons);
    window->move(place);
}
