// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "safefilename.h"

#include "filenamelength.h"

#include <QDir>

namespace SafeFileName {

namespace {

// What stands in for a character that a file name must not show.
constexpr char32_t replacement = U'_';

bool isUnsafe(char32_t c)
{
    // Control characters, the invisible formatting ones (the direction marks
    // and overrides among them), line and paragraph separators, lone
    // surrogates, and what Windows does not allow in a name.
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    return c == U'\uFFFD' || c == U'<' || c == U'>' || c == U':' || c == U'"' || c == U'|' ||
           c == U'?' || c == U'*';
}

QString shortened(const QString &name)
{
    if (name.toUtf8().size() <= FileNameLength::maxBytes)
        return name;
    // The extension stays whole, so that the user sees what the file is.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QString();
    const QString stem = name.left(name.size() - extension.size());
    return FileNameLength::cut(stem, FileNameLength::maxBytes - extension.toUtf8().size()) +
           extension;
}

} // namespace

QString baseName(const QString &suggested)
{
    QString last = suggested;
    last.replace(QLatin1Char('\\'), QLatin1Char('/'));
    last = last.mid(last.lastIndexOf(QLatin1Char('/')) + 1);

    QString name;
    for (const char32_t c : last.toUcs4())
        name += isUnsafe(c) ? QString(QChar(replacement)) : QString::fromUcs4(&c, 1);

    // Windows drops trailing dots and spaces; leading dots hide a file.
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    qsizetype dots = 0;
    while (dots < name.size() && name.at(dots) == QLatin1Char('.'))
        ++dots;
    name = name.mid(dots).trimmed();

    if (name.isEmpty())
        return QStringLiteral("download");
    return shortened(name);
}

QString inFolder(const QString &folder, const QString &suggested)
{
    return QDir(folder).filePath(baseName(suggested));
}

} // namespace SafeFileName
