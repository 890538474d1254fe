#include "shellbrowserlauncher.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

QString ShellBrowserLauncher::opener(const QString &program)
{
#if defined(Q_OS_WIN)
    return program;
#elif defined(Q_OS_MACOS)
    Q_UNUSED(program);
    return QStringLiteral("open");
#else
    Q_UNUSED(program);
    return QStringLiteral("xdg-open");
#endif
}

bool ShellBrowserLauncher::open(const QString &program, const QString &address, QString *error)
{
    QProcess process;
    process.setProgram(opener(program));
    // The address goes over as one argument, never through a command shell.
    process.setArguments({address});
    process.setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *args) {
        // The shell program's window opens minimised, with the focus.
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    if (process.startDetached())
        return true;
    if (error)
        *error = process.errorString();
    return false;
}
