// SPDX-License-Identifier: MIT
#include "windowzoom.h"

#include "app/designscale.h"
#include "app/messages.h"
#include "app/screenfit.h"
#include "circuit/boardtable.h"
#include "circuit/circuitboard.h"
#include "circuit/circuitroutines.h"
#include "circuit/narrator.h"
#include "circuit/picturewidget.h"
#include "circuit/rgbled.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace {

QRect availableArea(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

WindowZoom::WindowZoom(TfZarnov& window, DesignScale& scale)
    : QObject(&window)
    , m_window(window)
    , m_scale(scale)
    , m_zoomIn(window.findChild<QAction*>(QStringLiteral("mOptionsZoomIn")))
    , m_zoomOut(window.findChild<QAction*>(QStringLiteral("mOptionsZoomOut")))
    , m_startZoom(scale.zoom())
{
    setObjectName(QStringLiteral("windowZoom"));
    Q_ASSERT(m_zoomIn && m_zoomOut);
    if (m_scale.zoom() != 1.0)
        zoomMenus();
    connect(&m_scale, &DesignScale::changed, this, &WindowZoom::followScale);
}

QSize WindowZoom::windowSize() const
{
    return QSize(
        m_scale.dp(BoardWidth), m_scale.dp(BoardHeight) + m_window.menuBar()->sizeHint().height());
}

qreal WindowZoom::guessStartZoom(const QRect& available, qreal density)
{
    // The menu bar as tall as a line of the board's text with some room around it.
    const int menuBar = 30;
    const QSize scaled = (QSizeF(BoardWidth, BoardHeight + menuBar) * density).toSize();
    const qreal fit = fittingZoom({ scaled, guessedFrameExtra() }, available);
    return std::clamp(fit, readableZoom(boardSmallestText(), density), 1.0);
}

qreal WindowZoom::lowestZoom() const
{
    return readableZoom(boardSmallestText(), m_scale.density());
}

qreal WindowZoom::highestZoom() const
{
    const WindowExtent extent { (QSizeF(m_window.size()) / m_scale.zoom()).toSize(),
        windowFrameExtra(&m_window) };
    return std::max(m_startZoom, fittingZoom(extent, availableArea(&m_window)));
}

void WindowZoom::fitScreen(const QRect& available)
{
    // The menu bar does not grow quite in step with the rest, so the first try may miss by a
    // pixel or two; the next one starts from the size it came out at.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const WindowExtent extent { (QSizeF(m_window.size()) / m_scale.zoom()).toSize(),
            windowFrameExtra(&m_window) };
        const qreal fit = std::max(lowestZoom(), fittingZoom(extent, available));
        if (fit >= m_scale.zoom())
            break;
        m_scale.setZoom(fit);
    }
    m_startZoom = m_scale.zoom();
    keepWindowInside(&m_window, available);
    updateActions();
}

void WindowZoom::zoomIn()
{
    zoomTo(nextZoom(m_scale.zoom(), +1, m_startZoom, lowestZoom(), highestZoom()));
}

void WindowZoom::zoomOut()
{
    zoomTo(nextZoom(m_scale.zoom(), -1, m_startZoom, lowestZoom(), highestZoom()));
}

void WindowZoom::zoomToStart() { zoomTo(m_startZoom); }

void WindowZoom::zoomTo(qreal zoom)
{
    if (qFuzzyCompare(zoom, m_scale.zoom()))
        return;
    m_scale.setZoom(zoom);
    keepWindowInside(&m_window, availableArea(&m_window));
    updateActions();
    m_window.narrator().zoomed(zoom);
}

void WindowZoom::followScale()
{
    zoomMenus();
    m_window.board().layOut();
    m_window.resize(windowSize());
    // A file's picture was decoded at the size it had; it is read again at the new one, and a
    // file that fails now is reported while the rest of the program follows the zoom.
    if (!m_window.imPowerSupply1->image().isNull())
        guarded([this] { ShowSupplyPictures(m_window.LedType); });
}

void WindowZoom::zoomMenus()
{
    // The desktop's font for a kind of widget at the zoom; at 100 % none of the program's own.
    const auto menuFont = [this](const char* className) {
        return m_scale.zoom() == 1.0 ? QFont() : m_scale.zoomedFont(QApplication::font(className));
    };
    QMenuBar* bar = m_window.menuBar();
    bar->setFont(menuFont("QMenuBar"));
    // Menus are windows of their own and take no font from the bar; each one, submenus
    // included, is a child of the bar or of its menu.
    const QFont font = menuFont("QMenu");
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menu->setFont(font);
}

void WindowZoom::updateActions()
{
    const qreal zoom = m_scale.zoom();
    const qreal low = lowestZoom();
    const qreal high = highestZoom();
    m_zoomIn->setEnabled(nextZoom(zoom, +1, m_startZoom, low, high) != zoom);
    m_zoomOut->setEnabled(nextZoom(zoom, -1, m_startZoom, low, high) != zoom);
}
