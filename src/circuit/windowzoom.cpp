// SPDX-License-Identifier: MIT
#include "windowzoom.h"

#include "app/designscale.h"
#include "app/platform.h"
#include "app/screenfit.h"
#include "circuit/boardtable.h"
#include "circuit/circuitboard.h"
#include "circuit/narrator.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace {

QRect availableArea(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

WindowZoom::WindowZoom(QMainWindow& window, DesignScale& scale, CircuitBoard& board,
    Narrator& narrator, const Items& items)
    : QObject(&window)
    , m_window(window)
    , m_scale(scale)
    , m_board(board)
    , m_narrator(narrator)
    , m_zoomIn(items.zoomIn)
    , m_zoomOut(items.zoomOut)
    , m_zoomActual(items.actualSize)
    , m_fullScreenItem(items.fullScreen)
    , m_leaveKey(new QShortcut(QKeySequence(Qt::Key_Escape), &window))
    , m_startZoom(scale.zoom())
{
    setObjectName(QStringLiteral("windowZoom"));
    Q_ASSERT(m_zoomIn && m_zoomOut && m_zoomActual && m_fullScreenItem);
    // Escape leaves full screen as in a browser or a slide show. A menu or a box that is open
    // takes the key first: it closes that.
    m_leaveKey->setContext(Qt::WindowShortcut);
    m_leaveKey->setEnabled(false);
    connect(m_leaveKey, &QShortcut::activated, this, &WindowZoom::toggleFullScreen);
    if (m_scale.zoom() != 1.0)
        zoomMenus();
    connect(&m_scale, &DesignScale::changed, this, &WindowZoom::followScale);
    if (inBrowserPage() && QGuiApplication::primaryScreen())
        connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, this,
            &WindowZoom::followPageSize);
}

QSize WindowZoom::windowSize() const
{
    return QSize(
        m_scale.dp(BoardWidth), m_scale.dp(BoardHeight) + m_window.menuBar()->sizeHint().height());
}

qreal WindowZoom::guessStartZoom(const QRect& available, qreal density, bool asApp)
{
    // The menu bar as tall as a line of the board's text with some room around it.
    const int menuBar = 30;
    const QSize scaled = (QSizeF(BoardWidth, BoardHeight + menuBar) * density).toSize();
    const qreal floor = readableZoom(boardSmallestText(), density);
    // In a page the window has no frame.
    if (asApp)
        return available.isEmpty() ? 1.0
                                   : std::max(fittingZoom({ scaled, QSize() }, available), floor);
    const qreal fit = fittingZoom({ scaled, guessedFrameExtra() }, available);
    return std::clamp(fit, floor, 1.0);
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

void WindowZoom::fitArea(const QRect& available)
{
    if (available.isEmpty())
        return;
    // As in fitScreen(), each try starts from the size the last one came out at; after two, a
    // try only shrinks, so that the window ends inside the area.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const WindowExtent extent { (QSizeF(m_window.size()) / m_scale.zoom()).toSize(),
            windowFrameExtra(&m_window) };
        const qreal fit = std::max(lowestZoom(), fittingZoom(extent, available));
        const bool settled = attempt < 2 ? std::abs(fit - m_scale.zoom()) < 0.0005
                                         : fit >= m_scale.zoom() - 0.0005;
        if (settled)
            break;
        m_scale.setZoom(fit);
    }
    m_startZoom = m_scale.zoom();
    centre();
    updateActions();
}

void WindowZoom::followPage()
{
    if (!inBrowserPage())
        return;
    m_followsPage = true;
    fitArea(availableArea(&m_window));
}

void WindowZoom::centre()
{
    const QRect area = availableArea(&m_window);
    const QSize frame = m_window.size() + windowFrameExtra(&m_window);
    // Where the window is larger than the area, at the area's corner, as placeInside() has it.
    m_window.move(area.x() + std::max(0, (area.width() - frame.width()) / 2),
        area.y() + std::max(0, (area.height() - frame.height()) / 2));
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
    if (m_fullScreen || qFuzzyCompare(zoom, m_scale.zoom()))
        return;
    m_scale.setZoom(zoom);
    if (m_followsPage)
        centre();
    else
        keepWindowInside(&m_window, availableArea(&m_window));
    updateActions();
    m_narrator.zoomed(zoom);
}

void WindowZoom::toggleFullScreen()
{
    if (m_fullScreen)
        leaveFullScreen();
    else
        enterFullScreen();
    m_fullScreenItem->setChecked(m_fullScreen);
    m_leaveKey->setEnabled(m_fullScreen);
    updateActions();
    m_narrator.fullScreenChanged(m_fullScreen, m_scale.zoom());
}

void WindowZoom::enterFullScreen()
{
    const QScreen* screen = m_window.screen();
    if (!screen)
        return;
    m_normalGeometry = m_window.geometry();
    m_normalZoom = m_scale.zoom();
    m_fullScreen = true;
    const QRect area = screen->geometry();
    // A window manager gives a full-screen window the screen; without one, nobody does. The
    // state comes after the place: a window placed from code is a window no longer full screen.
    m_window.setGeometry(area);
    m_window.setWindowState(m_window.windowState() | Qt::WindowFullScreen);
    // Any factor, not a zoom step. The zoom is set once, at the fit that allows for the bar's
    // font at that zoom; should the bar come out taller than foreseen, a second fit shrinks it.
    m_scale.setZoom(fullScreenZoom(area));
    const qreal check = fullScreenZoom(area);
    if (check < m_scale.zoom() - 0.0005)
        m_scale.setZoom(check);
    m_board.setCentred(true);
    // The browser leaving its full screen (its own Escape) ends the program's too.
    followFullScreen(true, [zoom = QPointer<WindowZoom>(this)] {
        if (zoom && zoom->m_fullScreen)
            zoom->toggleFullScreen();
    });
}

void WindowZoom::followPageSize()
{
    if (m_fullScreen) {
        const QRect area = m_window.screen()->geometry();
        m_window.setGeometry(area);
        m_scale.setZoom(fullScreenZoom(area));
        return;
    }
    if (!m_followsPage)
        return;
    const QRect area = availableArea(&m_window);
    const qreal chosen = m_scale.zoom();
    const bool fitted = std::abs(chosen - m_startZoom) < 0.0005;
    fitArea(area);
    if (!fitted && chosen < m_scale.zoom()) {
        m_scale.setZoom(chosen);
        centre();
        updateActions();
    }
}

qreal WindowZoom::fullScreenZoom(const QRect& area) const
{
    // The height the window's layout gives the bar at that width now.
    const QMenuBar* bar = m_window.menuBar();
    int barHeight = bar->heightForWidth(area.width());
    if (barHeight < 0)
        barHeight = bar->sizeHint().height();
    barHeight = std::max(barHeight, bar->minimumSizeHint().height());
    const int fontHeight = bar->fontMetrics().height();
    const QSize board = QSize(BoardWidth, BoardHeight) * m_scale.density();
    qreal fit = m_scale.zoom();
    // At another zoom the bar's font grows or shrinks, its margins stay: twice is near enough.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QFont font = DesignScale::fontAtZoom(QApplication::font("QMenuBar"), fit);
        const int foreseen = barHeight - fontHeight + QFontMetrics(font).height();
        fit = std::max(lowestZoom(), fittingZoom({ board, QSize(0, foreseen) }, area));
    }
    return fit;
}

void WindowZoom::leaveFullScreen()
{
    m_fullScreen = false;
    m_board.setCentred(false);
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowFullScreen);
    m_scale.setZoom(m_normalZoom);
    m_window.setGeometry(m_normalGeometry);
    followFullScreen(false);
    // The page may have another size than when full screen began.
    followPageSize();
}

void WindowZoom::followScale()
{
    zoomMenus();
    m_board.layOut();
    // In full screen the window keeps the screen, and the board its drawing in the middle.
    if (!m_fullScreen)
        m_window.resize(windowSize());
    emit laidOut();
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
    // Full screen decides the zoom itself.
    m_zoomActual->setEnabled(!m_fullScreen);
    if (m_fullScreen) {
        m_zoomIn->setEnabled(false);
        m_zoomOut->setEnabled(false);
        return;
    }
    const qreal zoom = m_scale.zoom();
    const qreal low = lowestZoom();
    const qreal high = highestZoom();
    m_zoomIn->setEnabled(nextZoom(zoom, +1, m_startZoom, low, high) != zoom);
    m_zoomOut->setEnabled(nextZoom(zoom, -1, m_startZoom, low, high) != zoom);
}
