// SPDX-License-Identifier: MIT
#include "startup.h"

#include "app/desktopidentity.h"
#include "app/messages.h"
#include "circuit/rgbled.h"
#include "help/help.h"

ZarnovWindows::ZarnovWindows() = default;
ZarnovWindows::~ZarnovWindows() = default;
ZarnovWindows::ZarnovWindows(ZarnovWindows&&) noexcept = default;
ZarnovWindows& ZarnovWindows::operator=(ZarnovWindows&&) noexcept = default;

ZarnovWindows startZarnov()
{
    // Before the first window: the window system reads the app id and the icon when it maps it.
    setDesktopIdentity();
    ZarnovWindows windows;
    windows.main = std::make_unique<TfZarnov>();
    windows.main->show();
    windows.help = std::make_unique<TfHelp>();
    return windows;
}
