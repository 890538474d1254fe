// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// How long a file name may be: the one limit that the names the save dialog
// offers and the partial files' names keep to.
namespace FileNameLength {

// The longest file name, in UTF-8 bytes, that the usual file systems take.
constexpr qsizetype maxBytes = 255;

// The start of name that takes at most bytes UTF-8 bytes, cut between
// characters; empty when not even the first character fits.
QString cut(const QString &name, qsizetype bytes);

} // namespace FileNameLength
