// SPDX-License-Identifier: MIT
#include "startup.h"

#include "app/messages.h"
#include "circuit/rgbled.h"
#include "help/help.h"

ZarnovWindows::ZarnovWindows() = default;
ZarnovWindows::~ZarnovWindows() = default;
ZarnovWindows::ZarnovWindows(ZarnovWindows&&) noexcept = default;
ZarnovWindows& ZarnovWindows::operator=(ZarnovWindows&&) noexcept = default;

ZarnovWindows startZarnov()
{
    ZarnovWindows windows;
    windows.main = std::make_unique<TfZarnov>();
    windows.main->show();
    windows.help = std::make_unique<TfHelp>();
    return windows;
}
