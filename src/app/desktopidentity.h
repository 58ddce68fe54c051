// SPDX-License-Identifier: MIT
// How the desktop knows the program: one application id names its desktop entry, its icon and
// its AppStream data, and ties the running windows to the launcher that started them.
#pragma once

class QIcon;
class QString;
class QWidget;

QString applicationId();

// The icon theme's icon of that id where a theme holds one (the installed copy, or a theme's own
// drawing), else the icon built into the program, in every size, so that a run from the build
// folder shows it too.
QIcon applicationIcon();

// Names the desktop entry (the Wayland app id and the X11 hint). Call before the first window
// is shown: the window system reads it when it maps the window.
void setDesktopIdentity();

// Gives `window` the icon, applicationIcon(), in every size, and every window that has none of
// its own (the message boxes) the small sizes only, which is all a box's frame shows: decoding
// and sending the large sizes would cost every new box several milliseconds. Reading an icon
// theme's index the first time costs more than a first frame (hicolor's has thousands of lines),
// and so do decoding the sizes and sending them to the window system, so start-up calls this for
// each window once it has painted; window managers follow a window's icon when it changes.
void setFullWindowIcon(QWidget* window = nullptr);
