// SPDX-License-Identifier: MIT
// The help window, shown beside the circuit, and the text of the About message.
#pragma once

#include <QString>
#include <QWidget>

class DesignScale;
class QPlainTextEdit;
class QPushButton;

class TfHelp : public QWidget {
    Q_OBJECT

public:
    // Sized by the session's scale, and again each time it changes.
    explicit TfHelp(const DesignScale& scale, QWidget* parent = nullptr);
    ~TfHelp() override;

    // Built the first time the window is shown: until then no one sees them, and the start of
    // the program need not pay for them.
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btClose = nullptr;

    // Reads the help file and reports a failure; the language's file again after a switch.
    void FormCreate();
    // The first reading, at most once: start-up asks for it right after the circuit window's
    // first frame, and a help shown before that reads the file then.
    void readText();
    void btCloseClick();

    void setVisible(bool visible) override;

signals:
    // However the window was closed: its Close button, Escape or the title bar.
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void showText();
    void retranslate();
    void layOutControls();
    void placeCloseButton();
    // Sizes, places and fonts again after the design scale changed, at the same place in the
    // text, and inside the screen.
    void followScale();
    void applyDesignScale();

    const DesignScale& m_scale;
    QString m_text; // what Memo1 shows
    bool m_unread = false; // the file could not be read
    bool m_read = false; // the file was read once, or that failed
    qreal m_touchY = 0; // where the finger on the text was last
    qreal m_touchRest = 0; // what it moved since, short of a line
};

extern TfHelp* fHelp;

QString AboutText();
// The help file of a language found in the current folder: "help.pt_BR.txt", then "help.pt.txt",
// then the English "help.txt".
QString helpFileName(const QString& language);
