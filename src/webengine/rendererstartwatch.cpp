// SPDX-License-Identifier: MIT
#include "rendererstartwatch.h"

#include "errorreporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("RendererStartWatch", text);
}

// The helper program that the engine runs: the one its variable names, or
// the one installed with Qt.
QString helperProgram()
{
    const QString fromVariable = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!fromVariable.isEmpty())
        return QDir::toNativeSeparators(fromVariable);
#if defined(Q_OS_WIN)
    const QString name = QStringLiteral("QtWebEngineProcess.exe");
#else
    const QString name = QStringLiteral("QtWebEngineProcess");
#endif
    return QDir::toNativeSeparators(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                                    QLatin1Char('/') + name);
}

// How a renderer ended, in the words of a sentence's end.
QString howItEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    if (status == QWebEnginePage::CrashedTerminationStatus)
        return tr("it crashed at once");
    if (status == QWebEnginePage::AbnormalTerminationStatus) {
#if defined(Q_OS_UNIX)
        // Qt 6.4 hands on the status as waitpid() gives it; a number that is
        // neither that nor an exit status is the engine's own code for a
        // renderer it could not start.
        if (exitCode > 0xff && (exitCode & 0x7f) == 0)
            exitCode >>= 8;
        if (exitCode <= 0xff)
#endif
            return tr("it ended at once with status %1").arg(exitCode);
    }
    // Qt 6.4 names no status for a renderer that could not be started at
    // all; Qt 6.8 calls it an abnormal end with the engine's code.
    return tr("the engine could not start it (error %1)").arg(exitCode);
}

} // namespace

RendererStartWatch::RendererStartWatch(ErrorReporter &errors, QObject *parent)
    : QObject(parent)
    , m_errors(errors)
{
}

void RendererStartWatch::watch(QWebEnginePage *page)
{
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (ok)
            m_pageLoaded = true;
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            &RendererStartWatch::rendererEnded);
}

void RendererStartWatch::rendererEnded(QWebEnginePage::RenderProcessTerminationStatus status,
                                       int exitCode)
{
    if (m_pageLoaded || status == QWebEnginePage::NormalTerminationStatus ||
        status == QWebEnginePage::KilledTerminationStatus)
        return;
    if (++m_failures < failuresInARow)
        return;
    // Once: the report stays up while the views' own recovery goes on.
    m_pageLoaded = true;
    m_errors.raise(tr("The web engine's helper program %1 cannot show any page: %2. Reinstall "
                      "Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the "
                      "engine's own helper program.")
                       .arg(helperProgram(), howItEnded(status, exitCode)));
}
