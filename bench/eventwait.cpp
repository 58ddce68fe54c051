// SPDX-License-Identifier: MIT
#include "eventwait.h"

#include <QCoreApplication>

#include <unistd.h>

void waitForMoreEvents() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5); }

void endAtOnce() { _exit(0); }
