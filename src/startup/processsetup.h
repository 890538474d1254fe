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

// With a screen reader running, the web engine hands the pages to it too,
// as the controls are: on Linux it builds them for assistive technologies
// only when told to. It also follows Qt's accessibility where that comes on
// later. After the application object exists, before the engine starts.
void followScreenReader();

// The engine's flags FLAGS with the pages' accessibility turned on, unless
// they already speak of it.
QByteArray withPageAccessibility(const QByteArray &flags);

// Web traffic follows the desktop's proxy settings, as the user's browser
// does.
void useSystemProxy();

} // namespace ProcessSetup
