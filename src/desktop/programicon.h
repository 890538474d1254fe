// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace ProgramIcon {

// The program's icon: the one installed in the desktop's icon theme under
// themeName (the application's id), or, where none is installed (as when the
// program runs from its build folder), the one built into the program.
QIcon icon(const QString &themeName);

} // namespace ProgramIcon
