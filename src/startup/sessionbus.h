// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>

// Where no session bus is announced (a bare X start, ssh -X, a container),
// Qt's D-Bus use, the web engine's among it, would start a bus of its own
// (D-Bus autolaunch): a daemon that outlives the program and a file in the
// home folder. The program starts none and does without a bus then.
namespace SessionBus {

// Before the application object exists.
void startNone();

// The environment for the programs that the program starts, such as the
// desktop's opener: the user's, without the setting above.
QProcessEnvironment userEnvironment();

} // namespace SessionBus
