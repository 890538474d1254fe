// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "programicon.h"

#include <QDirIterator>

namespace ProgramIcon {

namespace {

QIcon builtIn()
{
    // One file for each size, in folders named after the sizes.
    QIcon icon;
    QDirIterator files(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        icon.addFile(files.next());
    return icon;
}

} // namespace

QIcon icon(const QString &themeName)
{
    return QIcon::fromTheme(themeName, builtIn());
}

} // namespace ProgramIcon
