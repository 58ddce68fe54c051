// SPDX-License-Identifier: MIT
// The circuit window's size: fitted to the screen at start, zoomed by the user in steps within
// what the screen allows, and full screen at whatever scale fills the screen; in a browser's page
// laid out as an app, centred in the page at the largest scale that fits and following the page's
// size. It changes the session's design scale; the window, like every other window, follows the
// scale's changed() signal.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class CircuitBoard;
class DesignScale;
class Narrator;
class QAction;
class QMainWindow;
class QShortcut;

class WindowZoom : public QObject {
    Q_OBJECT

public:
    // The menu items the zoom enables and checks.
    struct Items {
        QAction* zoomIn;
        QAction* zoomOut;
        QAction* actualSize;
        QAction* fullScreen;
    };

    // The window and its board follow the scale; the reader is told the new size.
    WindowZoom(QMainWindow& window, DesignScale& scale, CircuitBoard& board, Narrator& narrator,
        const Items& items);

    // The zoom to build the window at for an area, before there is a window to measure: at most
    // its design size, or as large as fits for a window laid out as an app in a page.
    static qreal guessStartZoom(const QRect& available, qreal density, bool asApp = false);
    // The window's size at the scale as it stands.
    QSize windowSize() const;

    // At start: shrinks the scale where the window would not fit the area at the size it has
    // now, never below the readable floor, and places the window inside the area. The zoom it
    // leaves is the one "Actual size" returns to.
    void fitScreen(const QRect& available);
    // The window as large as fits the area, at any factor, never below the readable floor, and
    // centred in it. The zoom it leaves is the one "Actual size" returns to.
    void fitArea(const QRect& available);
    // In a page, the window laid out as an app from now on: fitted and centred in the page, and
    // again whenever the page changes its size (the browser window resized, a tablet turned); a
    // zoom the user chose below the fit is kept where it still fits. Zoom steps and full screen
    // as ever. Nothing on a desktop.
    void followPage();
    qreal startZoom() const { return m_startZoom; }
    // The zoom range the window's screen allows now.
    qreal lowestZoom() const;
    qreal highestZoom() const;

    void zoomIn();
    void zoomOut();
    void zoomToStart();
    // The whole program at a new zoom, the circuit as it was; a screen reader is told. Not in
    // full screen, where the screen decides the zoom.
    void zoomTo(qreal zoom);

    // The window over the whole screen, the board as large as fits below the menu bar and
    // centred; off again, the window as it was before, at its zoom and place.
    bool isFullScreen() const { return m_fullScreen; }
    void toggleFullScreen();

signals:
    // The window and its board have been laid out anew at a changed scale.
    void laidOut();

private:
    // The window laid out again at the scale, after it changed.
    void followScale();
    void zoomMenus();
    void updateActions();
    void enterFullScreen();
    void leaveFullScreen();
    // In a page, the page's size changes as the browser enters and leaves its own full screen,
    // and as the browser window changes: in full screen the board fills it anew, and a window
    // laid out as an app is fitted again.
    void followPageSize();
    // The window in the middle of its screen's free area.
    void centre();
    // The largest zoom at which the board fits the area below the menu bar as it is now.
    qreal fullScreenZoom(const QRect& area) const;

    QMainWindow& m_window;
    DesignScale& m_scale;
    CircuitBoard& m_board;
    Narrator& m_narrator;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_zoomActual = nullptr;
    QAction* m_fullScreenItem = nullptr;
    QShortcut* m_leaveKey = nullptr;
    qreal m_startZoom = 1;
    bool m_fullScreen = false;
    bool m_followsPage = false;
    // What full screen gives back.
    QRect m_normalGeometry;
    qreal m_normalZoom = 1;
};
