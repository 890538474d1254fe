// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "filenamelength.h"

namespace FileNameLength {

QString cut(const QString &name, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype i = 0;
    while (i < name.size()) {
        const bool pair =
            name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        const char16_t unit = name.at(i).unicode();
        // A character outside the Basic Multilingual Plane takes four bytes;
        // a lone surrogate goes out as the three of the replacement
        // character.
        const qsizetype width = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (used + width > bytes)
            break;
        used += width;
        i += pair ? 2 : 1;
    }
    return name.left(i);
}

} // namespace FileNameLength
