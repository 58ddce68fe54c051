// SPDX-License-Identifier: MIT
#include "messagebox.h"

#include <QMessageBox>
#include <QPointer>

void runMessageBox(std::unique_ptr<QMessageBox> box, QWidget* owner)
{
    const QPointer<QWidget> guard = owner;
    box->exec();
    // Without a window manager nobody hands the keyboard back to the window below.
    if (guard && guard->isVisible())
        guard->activateWindow();
}
