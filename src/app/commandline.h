// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// The program's own command line, read before the application object
// exists, so that --help and --version answer without a display.
namespace CommandLine {

// Prints the help or the version, or a one-line error for anything that is
// neither the program's option nor one of Qt's own, and returns the status
// to end with; returns nothing when the program is to start. Qt's options
// stay in argv for QApplication to take.
std::optional<int> handle(int argc, char *argv[]);

} // namespace CommandLine
