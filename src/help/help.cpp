// SPDX-License-Identifier: MIT
#include "help.h"

#include "app/datafiles.h"
#include "app/designpixels.h"
#include "app/messages.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>

TfHelp* fHelp = nullptr;

namespace {

QFont memoFont()
{
    QFont font = QFontDatabase::hasFamily(QStringLiteral("Consolas"))
        ? QFont(QStringLiteral("Consolas"))
        : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(dp(17));
    return font;
}

} // namespace

TfHelp::TfHelp(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    fHelp = this;
    setObjectName(QStringLiteral("fHelp"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Only the circuit window keeps the program alive; closing it ends the program even while
    // this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont base = font();
    base.setPixelSize(dp(18));
    setFont(base);

    btClose = new QPushButton(QStringLiteral("Close"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setGeometry(dpRect(894, 510, 94, 31));
    connect(btClose, &QPushButton::clicked, this, [this] { guarded([this] { btCloseClick(); }); });

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(dpRect(8, 10, 980, 490));
    Memo1->setFont(memoFont());
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::ClickFocus);

    move(dp(308), dp(171));
    resize(dp(997), dp(546));

    guarded([this] { FormCreate(); });
}

TfHelp::~TfHelp()
{
    if (fHelp == this)
        fHelp = nullptr;
}

void TfHelp::FormCreate()
{
    Memo1->clear();
    Memo1->setPlainText(loadTextLines(QStringLiteral("help.txt")).join(QLatin1Char('\n')));
}

void TfHelp::btCloseClick() { close(); }

QString AboutText()
{
    return QStringLiteral("Electronics:\r\n")
        + QStringLiteral("Simple simulation of a color mixing circuit with common anode or common "
                         "cathode RBG LED.\r\n\r\n")
        + QStringLiteral("Version 1.0, a classroom simulator of colour mixing with an RGB LED.");
}
