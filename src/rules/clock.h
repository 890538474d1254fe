// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// The time that the download rules go by, in milliseconds from a fixed
// start; tests hand in a clock of their own.
class Clock
{
public:
    Clock() = default;
    Q_DISABLE_COPY_MOVE(Clock)
    virtual ~Clock() = default;

    virtual qint64 nowMs() const = 0;

    // The machine's monotonic clock, which no change of the date moves.
    static const Clock &steady();
};
