// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// How much processor time a process has had, as Linux tells it in
// /proc/PID/stat; elsewhere it tells nothing. The renderer watchdog reads it
// to leave alone a renderer that has hardly run.
namespace ProcStat {

// The user and system times of one line of /proc/PID/stat, in clock ticks;
// -1 when the line is not one. The process's name, in parentheses, may hold
// anything, spaces and ") " among it.
qint64 ticksOf(const QByteArray &line);

// The same, read from the file at path; -1 when it cannot be read.
qint64 ticksIn(const QString &path);

// The processor time process pid has had, in milliseconds; -1 where the
// system does not tell (no such process, or not Linux).
qint64 processorMs(qint64 pid);

} // namespace ProcStat
