// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

// Keeps the terminal that the program was started from quiet: what the web
// engine and the platform report as a matter of course (the engine's summary
// of its set-up, that there is no OpenGL, which is the expected result of
// software rendering, and that a screen reader did not answer a key in time)
// is left out; real warnings and errors still print. Where the user has
// chosen logging rules of their own, nothing is left out.
namespace QuietTerminal {

// Before the application object exists.
void install();

} // namespace QuietTerminal
