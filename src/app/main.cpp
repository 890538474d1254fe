// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/commandline.h"
#include "app/fatalerrorreporter.h"
#include "config/aboutprogram.h"
#include "desktop/cursorblinktimeout.h"
#include "desktop/desktopmessages.h"
#include "desktop/desktopsavedialog.h"
#include "desktop/shellbrowserlauncher.h"
#include "desktop/webenginepluginloader.h"
#include "platform.h"
#include "startup/displaycheck.h"
#include "startup/processsetup.h"
#include "startup/quietterminal.h"
#include "startup/sessionbus.h"
#include "startup/terminationsignals.h"
#include "startup/translations.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

// Starts the program in a fixed order: first the steps that need no window system, two of which
// can end the process with a status of their own, then the process-wide settings, then the
// QApplication and the objects that need it. Those objects are locals handed from one to the next,
// so they are destroyed in reverse order, all before the QApplication itself.
int main(int argc, char *argv[])
{
    // The name and version answer --version, before any window system is
    // touched.
    Application::setIdentity();
    if (const std::optional<int> status = CommandLine::handle(argc, argv))
        return *status;
    // Tested ahead of the QApplication, since Qt aborts the process when it cannot start a
    // platform plugin, and no sentence of the program's own could follow.
    if (const auto tried = DisplayCheck::failure(argc, argv)) {
        // Said in the user's language.
        const Translations::CoreApplication core(argv[0]);
        std::fprintf(stderr, "%s: %s\n", qPrintable(AboutProgram::programName()),
                     DisplayCheck::sentence(*tried).toLocal8Bit().constData());
        return EXIT_FAILURE;
    }

    ProcessSetup::beforeApplication();
    QuietTerminal::install();
    SessionBus::startNone();
    QApplication app(argc, argv);
    Translations::install();
    ProcessSetup::afterApplication();
    const CursorBlinkTimeout cursorBlink;
    const TerminationSignals endOnSignal;

    FatalErrorReporter errors(AboutProgram::displayName());
    errors.reportFatalMessages();
    DesktopMessages messages(AboutProgram::displayName());
    ShellBrowserLauncher browser;
    DesktopSaveDialog saveDialog;
    // defaultSearchDirs() asks Qt for the program's folder, which needs the QApplication made
    // above.
    WebEnginePluginLoader webEngine(WebEnginePluginLoader::defaultSearchDirs(),
                                    {browser, messages, saveDialog, errors});
    const Platform platform{webEngine, messages, browser, errors};
    return Application::run(platform);
}
