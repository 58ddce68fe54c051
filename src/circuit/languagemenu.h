// SPDX-License-Identifier: MIT
// The menu of the program's languages, each named in its own words and checked while in use.
// Choosing one switches every window at once; the circuit stays as it is.
#pragma once

#include <QMenu>

class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    explicit LanguageMenu(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void checkCurrent();
};
