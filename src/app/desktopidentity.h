// SPDX-License-Identifier: MIT
// How the desktop knows the program: one application id names its desktop entry, its icon and
// its AppStream data, and ties the running windows to the launcher that started them.
#pragma once

class QIcon;
class QString;

QString applicationId();

// The icon theme's icon of that id where a theme holds one (the installed copy, or a theme's own
// drawing), else the icon built into the program, so that a run from the build folder shows it.
QIcon applicationIcon();

// Names the desktop entry (the Wayland app id and the X11 hint) and gives every window the icon.
// Call before the first window is shown.
void setDesktopIdentity();
