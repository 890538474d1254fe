// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

// Where no session bus is announced (a bare X start, ssh -X, a container),
// Qt's D-Bus use, the web engine's among it, would start a bus of its own
// (D-Bus autolaunch): a daemon that outlives the program and a file in the
// home folder. The program starts none and does without a bus then; the
// programs that it starts get the user's environment (OwnEnvironment).
namespace SessionBus {

// Before the application object exists.
void startNone();

} // namespace SessionBus
