// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "enginerequirements.h"

#include "engineflags.h"

#include <QCoreApplication>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

namespace EngineRequirements {

namespace {

// The context of this file's texts in the catalogues.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(EngineRequirements)
};

QString sandboxAsRoot()
{
#if defined(Q_OS_LINUX)
    // The engine's own test: the real user.
    if (::getuid() != 0 || EngineFlags::sandboxOff(QCoreApplication::arguments()))
        return QString();
    return Texts::tr(
        "The web engine does not start as root (the administrator) with its sandbox on. "
        "Run the program as a normal user, or turn the sandbox off by starting it with "
        "QTWEBENGINE_DISABLE_SANDBOX=1 set in its environment.");
#else
    return QString();
#endif
}

} // namespace

QString unmet()
{
    return sandboxAsRoot();
}

} // namespace EngineRequirements
