// SPDX-License-Identifier: MIT
#include "messagebox.h"

#include <QMessageBox>
#include <QPointer>

void runMessageBox(std::unique_ptr<QMessageBox> box, QWidget* owner)
{
    // Modal to its window, as the desktop's box is, and gone once answered.
    QMessageBox* shown = box.release();
    shown->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QWidget> guard = owner;
    QObject::connect(shown, &QDialog::finished, shown, [guard] {
        if (guard && guard->isVisible())
            guard->activateWindow();
    });
    shown->open();
}
