// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include "config/aboutprogram.h"
#include "lookup_window/frmqelhs.h"
#include "platform.h"
#include "update_window/updatewindowinstance.h"

#include <QApplication>
#include <QPointer>

namespace Application {

void setIdentity()
{
    QCoreApplication::setApplicationName(AboutProgram::programName());
    QCoreApplication::setApplicationVersion(AboutProgram::version());
    QCoreApplication::setOrganizationDomain(AboutProgram::organizationDomain());
    // The icon is installed under the desktop file's name. It is the lookup
    // window's and the message boxes', not every window's, so it is not set
    // for the whole application.
    QGuiApplication::setDesktopFileName(AboutProgram::applicationId());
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
