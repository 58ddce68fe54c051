// SPDX-License-Identifier: MIT
#include "fontlist.h"

#include <QFontDatabase>
#include <QStringList>

#include <thread>

namespace {

std::thread& fontListReader()
{
    static std::thread reader;
    return reader;
}

} // namespace

void startReadingFontList()
{
    // The font database is safe to use from any thread; its first use reads the list, which
    // fontconfig makes the costliest step of start-up.
    if (!fontListReader().joinable())
        fontListReader() = std::thread([] { QFontDatabase::families(); });
}

void waitForFontList()
{
    if (fontListReader().joinable())
        fontListReader().join();
}
