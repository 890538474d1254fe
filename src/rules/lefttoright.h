// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;

// A file's path or name, a web address or a program's name that a sentence
// quotes, kept whole and left to right: where the program's windows are laid
// out right to left (Arabic, Persian, Hebrew), it is put between a
// left-to-right isolate (U+2066) and its end (U+2069), so that a sentence
// read right to left neither moves its slashes and dots nor takes the
// sentence's own full stop into it. Elsewhere it is as given, with no marks.
QString leftToRight(const QString &text);
