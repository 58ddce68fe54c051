// SPDX-License-Identifier: MIT
// The bare window alone, as a program of its own for a page built and served as the program's
// is: the yardstick of the page's first frame. It sits in the page as the circuit window does.
#include "barewindow.h"

#include "app/screenfit.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    setUpTopLevel(&window, true, window.pos());
    window.show();
    return QApplication::exec();
}
