// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// The settings of the whole process that the program makes as it starts. An
// environment variable that whoever starts the program has set stays as it
// is. main() makes the first group before the application object exists and
// the second after it.
namespace ProcessSetup {

// Before the application object exists: Qt reads the attribute and the
// rendering variables as it makes it.

// The web engine, loaded later from a plugin, can only share the graphics
// contexts that Qt makes shareable as it starts.
void shareGraphicsContexts();

// Software rendering for the web views, with no shader cache written to disk.
void useSoftwareRendering();

// Flags that keep the web engine's processes small (see
// docs/design/web-engine.md, "Memory and the process model"). Before
// followScreenReader(), which adds to them.
void limitEngineMemory();

// After the application object exists, before the web engine starts: asking
// whether a screen reader runs takes the application object, and the others
// need nothing earlier.

// The program keeps nothing between runs, but Qt's file dialog keeps its
// history and last folder in the user's settings for Qt programs and writes
// them whenever it closes: this process reads and writes no user settings.
void keepNoUserSettings();

// With a screen reader running, the web engine hands the pages to it too,
// as the controls are: on Linux it builds them for assistive technologies
// only when told to. It also follows Qt's accessibility where that comes on
// later.
void followScreenReader();

// The engine's flags FLAGS with the pages' accessibility turned on, unless
// they already speak of it.
QByteArray withPageAccessibility(const QByteArray &flags);

// Web traffic follows the desktop's proxy settings, as the user's browser
// does.
void useSystemProxy();

} // namespace ProcessSetup
