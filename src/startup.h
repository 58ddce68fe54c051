// SPDX-License-Identifier: MIT
// The start-up sequence after the application object exists: the desktop identity (app id and
// window icon), the circuit window, shown, then the hidden help window, whose text is read right
// after the circuit's first frame. The program's main and the start-up benchmark both run this.
#pragma once

#include <memory>

class QRect;

class DesignScale;
class TfHelp;
class TfZarnov;

struct ZarnovWindows {
    // The session's one design scale, which both windows and the boxes follow; it outlives them.
    std::unique_ptr<DesignScale> scale;
    std::unique_ptr<TfZarnov> main;
    std::unique_ptr<TfHelp> help;
    ZarnovWindows();
    ~ZarnovWindows();
    ZarnovWindows(ZarnovWindows&&) noexcept;
    ZarnovWindows& operator=(ZarnovWindows&&) noexcept;
};

// Where the circuit window goes: fitted and placed as on a desktop, or, in a browser's page,
// laid out as an app, centred in the page at the largest zoom that fits and following the page's
// size. The program starts as an app; the window suites check the desktop's way in a page too.
enum class WindowPlacement { Desktop, AppInPage };

ZarnovWindows startZarnov(WindowPlacement placement = WindowPlacement::Desktop);
// Shrinks the program where the circuit window would not fit the area, and places the windows
// inside it.
void fitWindows(const ZarnovWindows& windows, const QRect& available);
// True once the steps that wait for the circuit window's first frame have run.
bool startUpFinished();
