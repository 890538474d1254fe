// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "shellbrowserlauncher.h"

#include "lefttoright.h"
#include "startup/ownenvironment.h"

#include <QProcess>
#include <QStandardPaths>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QString endedWith(const QString &opener, int status)
{
    QString reason = ShellBrowserLauncher::tr("the program %1 ended with status %2")
                         .arg(leftToRight(opener))
                         .arg(status);
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // xdg-open's own meanings of the two statuses it ends with most.
    if (status == 3)
        reason += ShellBrowserLauncher::tr(" (no program for opening web addresses was found)");
    else if (status == 4)
        reason += ShellBrowserLauncher::tr(" (the program for opening web addresses failed)");
#endif
    return reason;
}

#if !defined(Q_OS_WIN) && QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
// Marks every file descriptor above standard error close-on-exec; it runs in
// the child between fork and exec, so it makes only async-signal-safe calls.
// They close at the exec rather than here: Qt's own pipe that reports a
// failed exec is among them, and stays open until then.
void closeAboveStandardErrorOnExec(long limit)
{
#if defined(CLOSE_RANGE_CLOEXEC)
    if (::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    // Without close_range (an older kernel, or not Linux), one at a time.
    for (long fd = STDERR_FILENO + 1; fd < limit; ++fd)
        ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
}
#endif

} // namespace

QString ShellBrowserLauncher::opener()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("explorer");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("open");
#else
    return QStringLiteral("xdg-open");
#endif
}

ShellBrowserLauncher::~ShellBrowserLauncher()
{
    // A QProcess that is destroyed kills its process: the openers still
    // running are let go instead, to end on their own.
    for (QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly))
        process->setParent(nullptr);
}

void ShellBrowserLauncher::open(const QString &address, QObject *context, const Failure &failed)
{
    const QString name = opener();
    if (QStandardPaths::findExecutable(name).isEmpty()) {
        failed(tr("the program %1 was not found").arg(leftToRight(name)));
        return;
    }
    // It deletes itself once its process has ended.
    auto *process = new QProcess(this);
    process->setProgram(name);
    // The address goes over as one argument, never through a command shell.
    process->setArguments({address});
    // Standard input, output and error only, none of them the program's: the
    // browser's output is not the program's to print, and a browser that
    // held the web engine's sockets would keep its helpers alive.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setProcessEnvironment(OwnEnvironment::userEnvironment());
#if defined(Q_OS_WIN)
    process->setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *args) {
        // The shell program's window opens minimised, with the focus.
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#else
    // No file descriptor of the program's beyond those three (the web
    // engine's sockets and shared memory are not close-on-exec), and a
    // session of its own, as a detached process has: a Ctrl+C or a hang-up
    // meant for the program does not reach the browser it starts.
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    process->setUnixProcessParameters(QProcess::UnixProcessFlag::CloseFileDescriptors);
    process->setChildProcessModifier([] { ::setsid(); });
#else
    const long limit = ::sysconf(_SC_OPEN_MAX);
    process->setChildProcessModifier([limit] {
        ::setsid();
        closeAboveStandardErrorOnExec(limit > 0 ? limit : 1024);
    });
#endif
#endif
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, context,
                     [process, name, failed](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             failed(tr("the program %1 could not be started (%2)")
                                        .arg(leftToRight(name), process->errorString()));
                     });
#if !defined(Q_OS_WIN)
    QObject::connect(process, &QProcess::finished, context,
                     [name, failed](int status, QProcess::ExitStatus exitStatus) {
                         if (exitStatus == QProcess::CrashExit)
                             failed(tr("the program %1 ended abnormally").arg(leftToRight(name)));
                         else if (status != 0)
                             failed(endedWith(name, status));
                     });
#endif
    process->start();
}
