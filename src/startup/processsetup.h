// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Settings that have to be made before the application object exists; each
// is left alone where the environment already makes it.
namespace ProcessSetup {

// Software rendering for the web views, with no shader cache written to disk.
void useSoftwareRendering();

// Flags that keep the web engine's processes small (see
// docs/design/web-engine.md, "Memory and the process model").
void limitEngineMemory();

// The program keeps nothing between runs, but Qt's file dialog keeps its
// history and last folder in the user's settings for Qt programs and writes
// them whenever it closes: this process reads and writes no user settings.
void keepNoUserSettings();

// Screen readers reach the controls and the pages whenever the desktop's
// accessibility bus runs, started before the program or after it (see
// docs/design/accessibility.md). Before the application object exists.
void keepAccessibilityOn();

// Web traffic follows the desktop's proxy settings, as the user's browser
// does.
void useSystemProxy();

} // namespace ProcessSetup
