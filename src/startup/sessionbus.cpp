// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "sessionbus.h"

#include "ownenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace SessionBus {

namespace {

const char addressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// An address that D-Bus cannot connect to and never autolaunches for.
const char noBus[] = "disabled:";

} // namespace

void startNone()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsSet(addressVariable))
        return;
    // The user's bus where D-Bus looks for it when no address is given.
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() &&
        QFileInfo::exists(QDir(runtimeDir).filePath(QStringLiteral("bus"))))
        return;
    OwnEnvironment::setDefault(addressVariable, noBus);
#endif
}

} // namespace SessionBus
