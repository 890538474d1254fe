// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "aboutprogram.h"

#include <QCoreApplication>

namespace AboutProgram {

QString programName()
{
    return QStringLiteral(QELHS_PROGRAM_NAME);
}

QString displayName()
{
    return QStringLiteral(QELHS_DISPLAY_NAME);
}

QString version()
{
    return QStringLiteral(QELHS_VERSION);
}

QString organizationDomain()
{
    return QStringLiteral(QELHS_ORGANIZATION_DOMAIN);
}

QString applicationId()
{
    return QStringLiteral(QELHS_APP_ID);
}

QString lookupWindowTitle()
{
    return displayName();
}

QString updateWindowTitle()
{
    // In the update window's context, with its other texts.
    return QCoreApplication::translate("frmUpdate", "[ :: Update Valtrio Software :: ]");
}

} // namespace AboutProgram
