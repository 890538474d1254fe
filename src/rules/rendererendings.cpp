// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "rendererendings.h"

void RendererEndings::pageLoaded()
{
    m_settled = true;
}

bool RendererEndings::helperCannotRun(Ending ending)
{
    if (m_settled || ending == Ending::Normal || ending == Ending::Killed)
        return false;
    if (++m_failures < failuresInARow)
        return false;
    m_settled = true;
    return true;
}

QString RendererEndings::howItEnded(Ending ending, int exitCode)
{
    if (ending == Ending::Crashed)
        return tr("it crashed at once");
    if (ending == Ending::Abnormal) {
#if defined(Q_OS_UNIX)
        // Qt 6.4 hands on the status as waitpid() gives it; a number that is
        // neither that nor an exit status is the engine's own code for a
        // renderer it could not start, as Qt 6.8 reports it.
        if (exitCode > 0xff && (exitCode & 0x7f) == 0)
            exitCode >>= 8;
        if (exitCode <= 0xff)
#endif
            return tr("it ended at once with status %1").arg(exitCode);
    }
    return tr("the engine could not start it (error %1)").arg(exitCode);
}
