// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "procstat.h"

#include <QFile>
#include <QList>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

namespace ProcStat {

qint64 ticksOf(const QByteArray &line)
{
    // The name ends at the last parenthesis, whatever it holds.
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0 || line.indexOf('(') < 0 || line.indexOf('(') > nameEnd)
        return -1;
    // After the name: the state, ..., and the user and system times as the
    // 12th and 13th fields.
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    if (fields.size() < 13)
        return -1;
    bool userOk = false;
    bool systemOk = false;
    const qint64 user = fields.at(11).toLongLong(&userOk);
    const qint64 system = fields.at(12).toLongLong(&systemOk);
    if (!userOk || !systemOk || user < 0 || system < 0)
        return -1;
    return user + system;
}

qint64 ticksIn(const QString &path)
{
    QFile stat(path);
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The line is short; a file that goes on is not one of these.
    return ticksOf(stat.read(4096));
}

qint64 processorMs(qint64 pid)
{
#if defined(Q_OS_LINUX)
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (pid <= 0 || ticksPerSecond <= 0)
        return -1;
    const qint64 ticks = ticksIn(QStringLiteral("/proc/%1/stat").arg(pid));
    return ticks < 0 ? -1 : ticks * 1000 / ticksPerSecond;
#else
    Q_UNUSED(pid);
    return -1;
#endif
}

} // namespace ProcStat
