// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

// The settings of the whole process that the program makes as it starts, in
// two groups: main() makes the first before the application object exists
// and the second after it. An environment variable that whoever starts the
// program has set stays as it is. The settings are also each on their own,
// for the tests, which make only those they need.
namespace ProcessSetup {

// Before the application object exists, which reads the attribute and the
// rendering variables as it is made: every setting of this group.
void beforeApplication();

// After the application object exists, before the web engine starts: every
// setting of this group, which needs nothing earlier.
void afterApplication();

// Of the first group:

// The web engine, loaded later from a plugin, can only share the graphics
// contexts that Qt makes shareable as it starts.
void shareGraphicsContexts();

// Software rendering for the web views, with no shader cache written to disk.
void useSoftwareRendering();

// Flags that keep the web engine's processes small (see
// docs/design/web-engine.md, "Memory and the process model").
void limitEngineMemory();

// Screen readers reach the controls and the pages whenever the desktop's
// accessibility bus runs, started before the program or after it (see
// docs/design/accessibility.md).
void keepAccessibilityOn();

// Of the second group:

// The program keeps nothing between runs, but Qt's file dialog keeps its
// history and last folder in the user's settings for Qt programs and writes
// them whenever it closes: this process reads and writes no user settings.
void keepNoUserSettings();

// Web traffic follows the desktop's proxy settings, as the user's browser
// does.
void useSystemProxy();

} // namespace ProcessSetup
