// SPDX-License-Identifier: MIT
// The help window, shown beside the circuit, and the text of the About message.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TfHelp : public QWidget {
    Q_OBJECT

public:
    explicit TfHelp(QWidget* parent = nullptr);
    ~TfHelp() override;

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btClose = nullptr;

    void FormCreate();
    void btCloseClick();

signals:
    // However the window was closed: its Close button, Escape or the title bar.
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;
};

extern TfHelp* fHelp;

QString AboutText();
