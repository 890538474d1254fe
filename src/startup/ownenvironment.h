// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

// The environment variables that the program sets for itself, as defaults
// of its own for Qt, the web engine and D-Bus. They are the program's, not
// the user's: a program that it starts, such as the desktop's opener and the
// browser that it starts in turn, gets the environment without them.
namespace OwnEnvironment {

// Sets name to value unless whoever started the program set it.
void setDefault(const char *name, const QByteArray &value);

// The user's environment: the process's, less what setDefault() set.
QProcessEnvironment userEnvironment();

} // namespace OwnEnvironment
