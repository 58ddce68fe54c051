// SPDX-License-Identifier: MIT
// The circuit window's size: fitted to the screen at start, zoomed by the user, and the board's
// picture for the clipboard.
#include "circuit/rgbled.h"

#include "app/designpixels.h"
#include "app/screenfit.h"
#include "circuit/announcer.h"
#include "circuit/picturewidget.h"
#include "circuit/potstyle.h"
#include "circuit/rgbledboard.h"
#include "help/help.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSlider>

#include <algorithm>

namespace {

QRect availableArea(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// The desktop's font for a kind of widget at the zoom; at 100 % none of the program's own.
QFont menuFont(const char* className)
{
    return designZoom() == 1.0 ? QFont() : zoomedFont(QApplication::font(className));
}

// The board's size in design pixels.
constexpr int BoardWidth = 1212;
constexpr int BoardHeight = 815;

} // namespace

QSize TfZarnov::designWindowSize() const
{
    return QSize(dp(BoardWidth), dp(BoardHeight) + menuBar()->sizeHint().height());
}

qreal TfZarnov::guessStartZoom(const QRect& available)
{
    // The menu bar as tall as a line of the board's text with some room around it.
    const int menuBar = 30;
    const QSize scaled = (QSizeF(BoardWidth, BoardHeight + menuBar) * densityScale()).toSize();
    const qreal fit = fittingZoom({ scaled, guessedFrameExtra() }, available);
    return std::clamp(fit, readableZoom(boardSmallestText()), 1.0);
}

qreal TfZarnov::lowestZoom() const { return readableZoom(boardSmallestText()); }

qreal TfZarnov::highestZoom() const
{
    const WindowExtent extent { (QSizeF(size()) / designZoom()).toSize(), windowFrameExtra(this) };
    return std::max(m_startZoom, fittingZoom(extent, availableArea(this)));
}

void TfZarnov::fitScreen(const QRect& available)
{
    // The menu bar does not grow quite in step with the rest, so the first try may miss by a
    // pixel or two; the next one starts from the size it came out at.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const WindowExtent extent { (QSizeF(size()) / designZoom()).toSize(),
            windowFrameExtra(this) };
        const qreal fit = std::max(lowestZoom(), fittingZoom(extent, available));
        if (fit >= designZoom())
            break;
        setDesignZoom(fit);
        applyDesignScale();
        if (fHelp)
            fHelp->applyDesignScale();
    }
    m_startZoom = designZoom();
    keepWindowInside(this, available);
    if (fHelp)
        keepWindowInside(fHelp, available);
    updateZoomActions();
}

void TfZarnov::zoomTo(qreal zoom)
{
    if (qFuzzyCompare(zoom, designZoom()))
        return;
    setDesignZoom(zoom);
    applyDesignScale();
    const QRect available = availableArea(this);
    keepWindowInside(this, available);
    if (fHelp) {
        fHelp->applyDesignScale();
        keepWindowInside(fHelp, available);
    }
    updateZoomActions();
    m_announcer->announce(tr("Zoom %1 %").arg(qRound(zoom * 100)));
}

void TfZarnov::zoomMenus()
{
    menuBar()->setFont(menuFont("QMenuBar"));
    // Menus are windows of their own and take no font from the bar; each one, submenus
    // included, is a child of the bar or of its menu.
    const QFont font = menuFont("QMenu");
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setFont(font);
}

void TfZarnov::applyDesignScale()
{
    zoomMenus();
    // Made the first time the zoom changes: at the design size the pots keep the desktop's
    // style, and the start need not pay for another.
    if (!m_potStyle) {
        m_potStyle = new PotStyle(this);
        for (QSlider* pot : { tbPot1, tbPot2, tbPot3 })
            pot->setStyle(m_potStyle);
    }
    layOutControls();
    resize(designWindowSize());
    // A file's picture was decoded at the size it had; it is read again at the new one.
    if (!imPowerSupply1->image().isNull())
        ShowSupplyPictures(LedType);
}

void TfZarnov::updateZoomActions()
{
    const qreal zoom = designZoom();
    const qreal low = lowestZoom();
    const qreal high = highestZoom();
    mOptionsZoomIn->setEnabled(nextZoom(zoom, +1, m_startZoom, low, high) != zoom);
    mOptionsZoomOut->setEnabled(nextZoom(zoom, -1, m_startZoom, low, high) != zoom);
}

void TfZarnov::mOptionsZoomInClick()
{
    zoomTo(nextZoom(designZoom(), +1, m_startZoom, lowestZoom(), highestZoom()));
}

void TfZarnov::mOptionsZoomOutClick()
{
    zoomTo(nextZoom(designZoom(), -1, m_startZoom, lowestZoom(), highestZoom()));
}

void TfZarnov::mOptionsZoomActualClick() { zoomTo(m_startZoom); }

QImage TfZarnov::circuitPicture(qreal ratio) const
{
    QImage picture((QSizeF(m_board->size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    // On paper the controls off the drawing print in ink too, whatever the desktop's colours.
    m_board->setPalette(paperPalette());
    m_board->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    m_board->setPalette(QPalette());
    return picture;
}

void TfZarnov::mSimulationCopyPictureClick()
{
    // Twice the screen's resolution, so that a worksheet prints it sharply.
    QApplication::clipboard()->setImage(circuitPicture(2 * devicePixelRatioF()));
    m_announcer->announce(tr("Circuit picture copied"));
}
