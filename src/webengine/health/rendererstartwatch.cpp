// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "rendererstartwatch.h"

#include "errorreporter.h"
#include "lefttoright.h"

#include <QDir>
#include <QLibraryInfo>

namespace {

// The helper program that the engine runs: the one its variable names, or
// the one installed with Qt.
QString helperProgram()
{
    // A variable that is set but empty counts as unset.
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

// Maps the engine's status one for one. With no default case, the compiler can warn when Qt adds a
// status.
RendererEndings::Ending ending(QWebEnginePage::RenderProcessTerminationStatus status)
{
    switch (status) {
    case QWebEnginePage::NormalTerminationStatus:
        return RendererEndings::Ending::Normal;
    case QWebEnginePage::AbnormalTerminationStatus:
        return RendererEndings::Ending::Abnormal;
    case QWebEnginePage::CrashedTerminationStatus:
        return RendererEndings::Ending::Crashed;
    case QWebEnginePage::KilledTerminationStatus:
        return RendererEndings::Ending::Killed;
    }
    // Reached by a number outside the four names, which the engine can hand on for a renderer it
    // could not start.
    return RendererEndings::Ending::Unnamed;
}

} // namespace

RendererStartWatch::RendererStartWatch(ErrorReporter &errors, QObject *parent)
    : QObject(parent)
    , m_errors(errors)
{
}

// To be called once for each page: a second call would connect again and count one ending twice.
// All pages feed the same m_endings, so a page loaded in one view counts for the renderers of the
// others too.
void RendererStartWatch::watch(QWebEnginePage *page)
{
    // A failed load proves nothing about the helper, as an unreachable server fails one too.
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (ok)
            m_endings.pageLoaded();
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            &RendererStartWatch::rendererEnded);
}

// Whether to report is decided from the status alone; the exit code only goes into the message.
void RendererStartWatch::rendererEnded(QWebEnginePage::RenderProcessTerminationStatus status,
                                       int exitCode)
{
    // The report stays up while the views' own recovery goes on; it is
    // raised once.
    if (!m_endings.helperCannotRun(ending(status)))
        return;
    // One arg() call fills in both texts together, so a path that itself holds %2 stays as it is.
    m_errors.raise(tr("The web engine's helper program %1 cannot show any page: %2. Reinstall "
                      "Qt WebEngine, or, if QTWEBENGINEPROCESS_PATH is set, point it at the "
                      "engine's own helper program.")
                       .arg(leftToRight(helperProgram()),
                            RendererEndings::howItEnded(ending(status), exitCode)));
}
