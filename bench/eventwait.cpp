// SPDX-License-Identifier: MIT
#include "eventwait.h"

#include <QCoreApplication>

void waitForMoreEvents() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5); }
