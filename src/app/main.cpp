// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/fatalerrorreporter.h"
#include "config/settings.h"
#include "desktop/cursorblinktimeout.h"
#include "desktop/desktopmessages.h"
#include "desktop/desktopsavedialog.h"
#include "desktop/processsetup.h"
#include "desktop/quietterminal.h"
#include "desktop/sessionbus.h"
#include "desktop/shellbrowserlauncher.h"
#include "desktop/terminationsignals.h"
#include "desktop/webenginepluginloader.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ProcessSetup::useSoftwareRendering();
    ProcessSetup::limitEngineMemory();
    QuietTerminal::install();
    SessionBus::startNone();
    QApplication app(argc, argv);
    Application::setIdentity();
    ProcessSetup::useSystemProxy();
    ProcessSetup::followScreenReader();
    const CursorBlinkTimeout cursorBlink;
    const TerminationSignals endOnSignal;

    FatalErrorReporter errors(Settings::title());
    errors.reportFatalMessages();
    DesktopMessages messages(Settings::title());
    ShellBrowserLauncher browser;
    DesktopSaveDialog saveDialog;
    WebEnginePluginLoader webEngine(WebEnginePluginLoader::defaultSearchDirs(),
                                    {browser, messages, saveDialog});
    const Platform platform{webEngine, messages, browser, errors};
    return Application::run(platform);
}
