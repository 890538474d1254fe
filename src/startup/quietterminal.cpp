// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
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

// Mostly uncategorized, so no filter rule can pick them out from real
// warnings: they are left out by their exact text.
const char *const expectedMessages[] = {
    // Software rendering: the platform has no OpenGL integration...
    "QXcbIntegration: Cannot create platform OpenGL context, neither GLX nor EGL are enabled",
    // ...so the engine has none either.
    "No suitable graphics backend found\n",
    "No suitable graphics backend found",
    // Qt 6.8's engine looks for a GPU through OpenGL and Vulkan before it
    // settles for software.
    "QXcbIntegration: Cannot create platform offscreen surface, neither GLX nor EGL are enabled",
    "QRhiGles2: Failed to create temporary context",
    "QRhiGles2: Failed to create context",
    "Failed to create platform Vulkan instance",
    "Unable to detect GPU vendor.",
    // QTWEBENGINE_DISABLE_SANDBOX set; scripts/run says so itself.
    "Sandboxing disabled by user.",
};

// Expected too, followed by the graphics stack's error code.
const char *const expectedPrefixes[] = {
    "Failed to create Vulkan instance: ",
};

// Qt's accessibility bridge passes each key to the screen reader first and
// says so when the reader does not answer in time; the key reaches the
// program all the same.
bool isUnansweredKeyEvent(const QString &message)
{
    return message.startsWith(QLatin1String("QSpiApplication::keyEventError")) &&
           message.contains(QLatin1String("\"org.freedesktop.DBus.Error.NoReply\""));
}

QtMessageHandler previousHandler = nullptr;

void leaveOutExpected(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool expected =
        type != QtFatalMsg &&
        (std::any_of(std::begin(expectedMessages), std::end(expectedMessages),
                     [&](const char *text) { return message == QLatin1String(text); }) ||
         std::any_of(std::begin(expectedPrefixes), std::end(expectedPrefixes),
                     [&](const char *text) { return message.startsWith(QLatin1String(text)); }) ||
         isUnansweredKeyEvent(message));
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
