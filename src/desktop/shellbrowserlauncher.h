#pragma once

#include "browserlauncher.h"

// The desktop's own opener: explorer on Windows, open on macOS, xdg-open
// elsewhere.
class ShellBrowserLauncher final : public BrowserLauncher
{
public:
    bool open(const QString &program, const QString &address, QString *error) override;

    // The program that actually runs for a command line naming program.
    static QString opener(const QString &program);
};
