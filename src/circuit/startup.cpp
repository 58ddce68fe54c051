/*
 * Creates and shows the main window before creating the help, then hands both to the caller in one
 * movable value.
 */
#include "startup.h"

#include "help/help.h"
#include "messages.h"
#include "rgbled.h"

// Defaulted here, where the included headers can complete the held types, as deleting them
// requires.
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
