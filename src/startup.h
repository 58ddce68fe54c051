// SPDX-License-Identifier: MIT
// The start-up sequence after the application object exists: the desktop identity (app id and
// window icon), the circuit window, shown, then the hidden help window. The program's main and
// the start-up benchmark both run this.
#pragma once

#include <memory>

class TfHelp;
class TfZarnov;

struct ZarnovWindows {
    std::unique_ptr<TfZarnov> main;
    std::unique_ptr<TfHelp> help;
    ZarnovWindows();
    ~ZarnovWindows();
    ZarnovWindows(ZarnovWindows&&) noexcept;
    ZarnovWindows& operator=(ZarnovWindows&&) noexcept;
};

ZarnovWindows startZarnov();
