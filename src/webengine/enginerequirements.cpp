// SPDX-License-Identifier: MIT
#include "enginerequirements.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

namespace EngineRequirements {

namespace {

const char engineFlags[] = "QTWEBENGINE_CHROMIUM_FLAGS";

QString tr(const char *text)
{
    return QCoreApplication::translate("EngineRequirements", text);
}

// The engine's command line: its flags variable if set, else what follows
// --webEngineArgs on the program's own; quotes group words as the engine
// reads them.
QStringList engineArguments(const QStringList &programArguments)
{
    if (!qEnvironmentVariableIsSet(engineFlags)) {
        const qsizetype separator = programArguments.indexOf(QRegularExpression(
            QStringLiteral("--webEngineArgs"), QRegularExpression::CaseInsensitiveOption));
        return separator < 0 ? QStringList() : programArguments.mid(separator + 1);
    }
    QStringList arguments;
    QString argument;
    bool quoted = false;
    for (const QChar c : qEnvironmentVariable(engineFlags)) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(' ') && !quoted) {
            if (!argument.isEmpty())
                arguments << argument;
            argument.clear();
        } else {
            argument += c;
        }
    }
    if (!argument.isEmpty())
        arguments << argument;
    return arguments;
}

QString sandboxAsRoot()
{
#if defined(Q_OS_LINUX)
    // The engine's own test: the real user.
    if (::getuid() != 0 || sandboxOff(QCoreApplication::arguments()))
        return QString();
    return tr("The web engine does not start as root (the administrator) with its sandbox on. "
              "Run the program as a normal user, or turn the sandbox off by starting it with "
              "QTWEBENGINE_DISABLE_SANDBOX=1 set in its environment.");
#else
    return QString();
#endif
}

} // namespace

bool sandboxOff(const QStringList &programArguments)
{
    // As the engine reads it: the variable merely set turns it off.
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
           engineArguments(programArguments).contains(QLatin1String("--no-sandbox"));
}

QString unmet()
{
    return sandboxAsRoot();
}

} // namespace EngineRequirements
