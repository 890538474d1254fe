// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Reports a failure that the program cannot go on from. In the program the
// report ends the process; nothing after the call runs.
class ErrorReporter
{
public:
    ErrorReporter() = default;
    Q_DISABLE_COPY_MOVE(ErrorReporter)
    virtual ~ErrorReporter() = default;

    virtual void raise(const QString &reason) = 0;
};
