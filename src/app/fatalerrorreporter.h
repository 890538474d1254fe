// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "errorreporter.h"

// The one place that reports a failure the program cannot go on from: a
// message box with the reason, then the process ends with a failure status.
class FatalErrorReporter final : public ErrorReporter
{
public:
    explicit FatalErrorReporter(const QString &title);
    ~FatalErrorReporter() override;

    [[noreturn]] void raise(const QString &reason) override;

    // From here on, a fatal message of Qt's on the user-interface thread
    // (the web engine's, say, when it cannot come up for a reason that the
    // program did not check first) is reported here too, rather than ending
    // the process with the reason only on the terminal.
    void reportFatalMessages();

private:
    QString m_title;
};
