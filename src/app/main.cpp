#include "app/application.h"
#include "app/runtimeerror.h"
#include "platform/browserlauncher.h"
#include "platform/cursorblinktimeout.h"
#include "platform/messagebox.h"
#include "platform/platform.h"
#include "platform/pluginwebviewfactory.h"
#include "platform/processsetup.h"
#include "platform/savedialog.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ProcessSetup::configureRendering();
    QApplication app(argc, argv);
    Application::setIdentity();
    ProcessSetup::useSystemProxy();
    const CursorBlinkTimeout cursorBlink;

    FatalErrorReporter errors(Application::title());
    DesktopMessageBox messages(Application::title());
    ShellBrowserLauncher browser;
    DesktopSaveDialog saveDialog;
    PluginWebViewFactory webViews(PluginWebViewFactory::defaultSearchDirs(),
                                  {browser, messages, saveDialog});
    const Platform platform{webViews, messages, browser, errors};
    return Application::run(platform);
}
