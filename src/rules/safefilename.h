// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The name under which the save dialog first offers a download: a plain file
// name, whatever the server suggested, in a folder the program chose.
namespace SafeFileName {

// The last part of suggested as a name that stands for itself: no folder of
// either kind of separator, no "..", no control or direction-changing
// character, no leading dot that would hide it, at most 255 bytes, and
// never empty; its extension stays, so the user sees what it is.
QString baseName(const QString &suggested);

// baseName(suggested) in folder.
QString inFolder(const QString &folder, const QString &suggested);

} // namespace SafeFileName
