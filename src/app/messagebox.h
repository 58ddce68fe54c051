// SPDX-License-Identifier: MIT
// How a message box is put up where the program runs. On a desktop it waits for its OK; in a
// page in a browser nothing may wait, since the page's one thread must go back to the browser to
// get any event at all, so the box stays up while the program goes on. Either way the keyboard
// goes back to the box's owner after it.
#pragma once

#include <memory>

class QMessageBox;
class QWidget;

void runMessageBox(std::unique_ptr<QMessageBox> box, QWidget* owner);
