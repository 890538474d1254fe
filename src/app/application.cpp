#include "application.h"

#include "config/settings.h"
#include "lookup_window/frmqelhs.h"
#include "platform.h"
#include "update_window/updatewindowinstance.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>

namespace Application {

void setIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("qel-hs"));
    QCoreApplication::setApplicationVersion(Settings::version());
    QCoreApplication::setOrganizationDomain(QStringLiteral("valtrio.example"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.valtrio.QelHighScoreLookup"));
    // The icon is installed under the desktop file's name.
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QGuiApplication::desktopFileName()));
}

int run(const Platform &platform)
{
    UpdateWindowInstance updateWindow(platform);
    QPointer<frmQelHS> lookupWindow = new frmQelHS(platform, updateWindow);
    lookupWindow->Form_Load();
    lookupWindow->show();
    const int status = QApplication::exec();
    // File > Exit leaves the windows standing; they go before the platform.
    delete lookupWindow.data();
    return status;
}

} // namespace Application
