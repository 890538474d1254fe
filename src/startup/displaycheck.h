// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Without a display to open, Qt's window system plugins fail, and Qt then
// aborts with a message about reinstalling the program and may leave a core
// file. The program looks first, before the application object exists, and
// ends in a sentence of its own.
namespace DisplayCheck {

// Empty when a display can be opened by the window system plugin that Qt
// will use (the X11 or the Wayland one), or when another plugin is chosen;
// otherwise one sentence with what became of each display Qt would try: the
// display that cannot be opened, or the variable that names none.
QString failure(int argc, char *argv[]);

} // namespace DisplayCheck
