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

// The context of this file's texts in the catalogues.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(EngineRequirements)
};

// The engine's command line: its flags variable if set, else what follows
// --webEngineArgs on the program's own; quotes group words as the engine
// reads them.
QStringList engineArguments()
{
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
        QStringList arguments = QCoreApplication::arguments();
        const qsizetype separator = arguments.indexOf(QRegularExpression(
            QStringLiteral("--webEngineArgs"), QRegularExpression::CaseInsensitiveOption));
        return separator < 0 ? QStringList() : arguments.mid(separator + 1);
    }
    QStringList arguments;
    QString argument;
    bool quoted = false;
    for (const QChar c : qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")) {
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
    // The engine's own test: the real user, and the variable merely set.
    if (::getuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
        engineArguments().contains(QLatin1String("--no-sandbox")))
        return QString();
    return Texts::tr(
        "The web engine does not start as root (the administrator) with its sandbox on. "
        "Run the program as a normal user, or turn the sandbox off by starting it with "
        "QTWEBENGINE_DISABLE_SANDBOX=1 set in its environment.");
#else
    return QString();
#endif
}

} // namespace

QString unmet()
{
    return sandboxAsRoot();
}

} // namespace EngineRequirements
