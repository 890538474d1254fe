#include "quietterminal.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace QuietTerminal {

namespace {

// Uncategorized, so no filter rule can pick them out from real warnings:
// they are left out by their exact text.
const char *const expectedMessages[] = {
    // Software rendering: the platform has no OpenGL integration...
    "QXcbIntegration: Cannot create platform OpenGL context, neither GLX nor EGL are enabled",
    // ...so the engine has none either.
    "No suitable graphics backend found\n",
    "No suitable graphics backend found",
    // QTWEBENGINE_DISABLE_SANDBOX set; scripts/run says so itself.
    "Sandboxing disabled by user.",
};

QtMessageHandler previousHandler = nullptr;

void leaveOutExpected(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool expected =
        type != QtFatalMsg && (!context.category || qstrcmp(context.category, "default") == 0) &&
        std::any_of(std::begin(expectedMessages), std::end(expectedMessages),
                    [&](const char *text) { return message == QLatin1String(text); });
    if (!expected && previousHandler)
        previousHandler(type, context, message);
}

// Logging rules from the environment or from a qtlogging.ini file, which
// Qt reads at start-up.
bool userHasLoggingRules()
{
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES") ||
        qEnvironmentVariableIsSet("QT_LOGGING_CONF"))
        return true;
    const QString file = QStringLiteral("qtlogging.ini");
    return QFileInfo::exists(QDir(QLibraryInfo::path(QLibraryInfo::DataPath)).filePath(file)) ||
           !QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                   QStringLiteral("QtProject/") + file)
                .isEmpty();
}

} // namespace

void install()
{
    if (userHasLoggingRules())
        return;
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    previousHandler = qInstallMessageHandler(leaveOutExpected);
}

} // namespace QuietTerminal
