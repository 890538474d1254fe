// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "engineflags.h"

#include <QRegularExpression>

namespace EngineFlags {

namespace {

// The engine's flags: the words of the variable where it is set (quotes group
// words), else what follows --webEngineArgs (in any case) among the program's
// arguments programArguments.
QStringList arguments(const QStringList &programArguments)
{
    if (!qEnvironmentVariableIsSet(variable)) {
        const qsizetype separator = programArguments.indexOf(QRegularExpression(
            QStringLiteral("--webEngineArgs"), QRegularExpression::CaseInsensitiveOption));
        return separator < 0 ? QStringList() : programArguments.mid(separator + 1);
    }
    QStringList words;
    QString word;
    bool quoted = false;
    const QString flags = qEnvironmentVariable(variable);
    for (const QChar c : flags) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(' ') && !quoted) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

} // namespace

bool sandboxOff(const QStringList &programArguments)
{
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
           arguments(programArguments).contains(QLatin1String("--no-sandbox"));
}

} // namespace EngineFlags
