// SPDX-License-Identifier: MIT
// The start-up sequence after the application object exists: the desktop identity (app id and
// window icon), the circuit window, shown, then the hidden help window, whose text is read right
// after the circuit's first frame. The program's main and the start-up benchmark both run this.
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
// True once the steps that wait for the circuit window's first frame have run.
bool startUpFinished();
