#pragma once

#include "errorreporter.h"

// The one place that reports a failure the program cannot go on from: a
// message box with the reason, then the process ends with a failure status.
class FatalErrorReporter final : public ErrorReporter
{
public:
    explicit FatalErrorReporter(const QString &title);

    [[noreturn]] void raise(const QString &reason) override;

private:
    QString m_title;
};
