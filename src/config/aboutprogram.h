// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Who the program is, in one place, as KAboutData holds a KDE program's: its
// names, version and ids, which the build sets (cmake/Identity.cmake), and
// the titles of its two windows.
namespace AboutProgram {

// As its executable is called; what --version prints and what begins each
// line the program writes to standard error.
QString programName();

// The name a user reads, the same in every language; every message box of
// the program carries it as its title.
QString displayName();

QString version();

// The domain of the maker's name, to which Qt keys the application.
QString organizationDomain();

// The application's id, which also names its desktop file and its icon in
// the desktop's icon theme.
QString applicationId();

// The display name, as the lookup window's title.
QString lookupWindowTitle();

// In the user's language; the scripts that find the window on a display take
// it from here too (tools/layoutenv.cpp).
QString updateWindowTitle();

} // namespace AboutProgram
