// SPDX-License-Identifier: MIT
#include "enginerequirements.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

namespace EngineRequirements {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("EngineRequirements", text);
}

// Where the engine looks for something: the folder (or file) that the
// variable names, if set, and only there; else the engine's own places.
struct Search
{
    const char *variable;
    QStringList candidates;

    bool fromVariable() const { return qEnvironmentVariableIsSet(variable); }
};

Search search(const char *variable, const QStringList &defaults)
{
    const QString fromVariable = qEnvironmentVariable(variable);
    return {variable, fromVariable.isEmpty() ? defaults : QStringList{fromVariable}};
}

// The engine's last resort for its resources and translations.
QString fallbackDir()
{
    return QDir::homePath() + QStringLiteral("/.") + QCoreApplication::applicationName();
}

QString listed(const QStringList &paths)
{
    QStringList natives;
    for (const QString &path : paths)
        natives << QDir::toNativeSeparators(path);
    return natives.join(QStringLiteral(", "));
}

// notFound is a sentence with a place for where it was looked for.
QString notFound(const QString &sentence, const Search &where)
{
    QString message = sentence.arg(listed(where.candidates));
    if (where.fromVariable())
        message +=
            QLatin1Char(' ') + tr("%1 points there; point it at the right place, or unset it.")
                                   .arg(QString::fromLatin1(where.variable));
    else
        message += QLatin1Char(' ') + tr("Reinstall Qt WebEngine.");
    return message;
}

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
    return tr("The web engine does not start as root (the administrator) with its sandbox on. "
              "Run the program as a normal user, or turn the sandbox off by starting it with "
              "QTWEBENGINE_DISABLE_SANDBOX=1 set in its environment.");
#else
    return QString();
#endif
}

QString helperProgram()
{
#if defined(Q_OS_WIN)
    const QString name = QStringLiteral("QtWebEngineProcess.exe");
#else
    const QString name = QStringLiteral("QtWebEngineProcess");
#endif
    const Search where =
        search("QTWEBENGINEPROCESS_PATH",
               {QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QLatin1Char('/') + name,
                QLibraryInfo::path(QLibraryInfo::BinariesPath) + QLatin1Char('/') + name,
                QCoreApplication::applicationDirPath() + QLatin1Char('/') + name});
#if defined(Q_OS_MACOS)
    // A framework build keeps it inside the framework's bundle, which only
    // the engine knows how to find.
    if (!where.fromVariable())
        return QString();
#endif
    for (const QString &candidate : where.candidates) {
        const QFileInfo file(candidate);
        if (!file.exists())
            continue;
        if (file.isFile() && file.isExecutable())
            return QString();
        return tr("The web engine's helper program %1 cannot be run: it is not an executable "
                  "file.")
            .arg(QDir::toNativeSeparators(candidate));
    }
    return notFound(tr("The web engine's helper program (%1) was not found at %2.").arg(name),
                    where);
}

QString resources()
{
    const QString data = QLibraryInfo::path(QLibraryInfo::DataPath);
    const Search where = search("QTWEBENGINE_RESOURCES_PATH",
                                {data + QStringLiteral("/resources"), data,
                                 QCoreApplication::applicationDirPath(), fallbackDir()});
    const QString pak = QStringLiteral("qtwebengine_resources.pak");
    for (const QString &candidate : where.candidates) {
        if (!QFileInfo::exists(candidate + QLatin1Char('/') + pak))
            continue;
#if defined(QELHS_ENGINE_ICU_DATA)
        // An engine with its own copy of ICU reads its data from beside the
        // resources.
        const QString icu = QStringLiteral("icudtl.dat");
        if (!QFileInfo::exists(candidate + QLatin1Char('/') + icu))
            return notFound(tr("The web engine's Unicode data (%1) was not found at %2.").arg(icu),
                            Search{where.variable, {candidate}});
#endif
        return QString();
    }
    return notFound(tr("The web engine's resources (%1) were not found at %2.").arg(pak), where);
}

QString translations()
{
    const Search where =
        search("QTWEBENGINE_LOCALES_PATH", {QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                                QStringLiteral("/qtwebengine_locales"),
                                            fallbackDir()});
    for (const QString &candidate : where.candidates) {
        if (!QDir(candidate).entryList({QStringLiteral("*.pak")}, QDir::Files).isEmpty())
            return QString();
    }
    return notFound(tr("The web engine's translations (qtwebengine_locales) were not found at %1."),
                    where);
}

} // namespace

QString unmet()
{
    for (QString (*check)() : {sandboxAsRoot, helperProgram, resources, translations}) {
        if (QString reason = check(); !reason.isEmpty())
            return reason;
    }
    return QString();
}

} // namespace EngineRequirements
