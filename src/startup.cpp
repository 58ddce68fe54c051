// SPDX-License-Identifier: MIT
#include "startup.h"

#include "app/applicationstyle.h"
#include "app/datafiles.h"
#include "app/designscale.h"
#include "app/desktopidentity.h"
#include "app/fontlist.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/platform.h"
#include "app/screenfit.h"
#include "circuit/rgbled.h"
#include "circuit/windowzoom.h"
#include "help/help.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>

#include <functional>

namespace {

// Runs one step of start-up right after the window's first paint, so that the step does not
// hold the first frame back. It goes with the window.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> step)
        : QObject(window)
        , m_step(std::move(step))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the paint and the flush to the screen finish first. A window destroyed
            // by then takes the step with it.
            QMetaObject::invokeMethod(watched, m_step, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_step;
};

bool startUpDone = false;

} // namespace

ZarnovWindows::ZarnovWindows() = default;
ZarnovWindows::~ZarnovWindows() = default;
ZarnovWindows::ZarnovWindows(ZarnovWindows&&) noexcept = default;
ZarnovWindows& ZarnovWindows::operator=(ZarnovWindows&& other) noexcept
{
    // The windows go before the scale they follow.
    help.reset();
    main.reset();
    scale = std::move(other.scale);
    main = std::move(other.main);
    help = std::move(other.help);
    return *this;
}

bool startUpFinished() { return startUpDone; }

void fitWindows(const ZarnovWindows& windows, const QRect& available)
{
    windows.main->fitScreen(available);
    if (windows.help)
        keepWindowInside(windows.help.get(), available);
}

ZarnovWindows startZarnov(WindowPlacement placement)
{
    startUpDone = false;
    // The language was chosen before the windows; a page says it from the start.
    followLanguageInPage(currentLanguage());
    // Reading the system's font list is the largest single step of start-up, and it needs
    // nothing of ours: it runs beside the making of the window, whose first measured text waits
    // for it where the platform allows.
    startReadingFontList();
    rememberDataFolder();
    // Before the first window: the window system reads the app id when it maps it.
    setDesktopIdentity();
    // Where the screen's free area is smaller than the window, the whole program shrinks to
    // fit (as an app in a page, it grows to fit too): built at the size guessed, then measured
    // and made smaller still if need be.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const bool asApp = placement == WindowPlacement::AppInPage && inBrowserPage();
    ZarnovWindows windows;
    windows.scale = std::make_unique<DesignScale>();
    windows.scale->setZoom(WindowZoom::guessStartZoom(available, windows.scale->density(), asApp));
    setMessageScale(windows.scale.get());
    ApplicationStyle::install();
    windows.main = std::make_unique<TfZarnov>(*windows.scale);
    waitForFontList();
    if (asApp)
        windows.main->followPage();
    else
        fitWindows(windows, available);
    TfZarnov* main = windows.main.get();
    // What start-up still owes once the window shows: the icon in every size, the help text,
    // which no one sees before the help is asked for (its errors are still reported at start),
    // and then the heap that the making of the window used and freed (the font list read on its
    // thread, the decoded pictures at their first size, text layouts, the icon's decoded sizes,
    // let go a turn of the event loop later), which the C library would otherwise keep.
    new AfterFirstPaint(main, [main] {
        setFullWindowIcon(main);
        if (fHelp)
            fHelp->readText();
        QMetaObject::invokeMethod(
            main,
            [] {
                releaseFreedHeap();
                startUpDone = true;
            },
            Qt::QueuedConnection);
    });
    main->show();
    windows.help = std::make_unique<TfHelp>(*windows.scale);
    keepWindowInside(windows.help.get(), available);
    // As an app, the help window stays in the page as the page changes its size.
    if (asApp && screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, windows.help.get(),
            [help = windows.help.get()](const QRect& area) { keepWindowInside(help, area); });
    }
    // The keyboard goes back to the circuit when the help closes, with or without a window
    // manager to hand it over.
    QObject::connect(windows.help.get(), &TfHelp::hidden, main, [main] {
        if (main->isVisible())
            main->activateWindow();
    });
    return windows;
}
