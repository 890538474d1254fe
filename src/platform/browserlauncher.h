#pragma once

#include <QString>

// Opens a web address in the user's browser through the platform's shell
// program, as a process of its own that nobody waits for.
class BrowserLauncher
{
public:
    virtual ~BrowserLauncher() = default;

    // The command line that opens the address: the shell program's name
    // ("explorer" or "Explorer" on Windows, where the case is the caller's)
    // and the address. Returns false with the reason when the process
    // cannot be started.
    virtual bool open(const QString &program, const QString &address, QString *error) = 0;
};

// The desktop's own opener: explorer on Windows, open on macOS, xdg-open
// elsewhere.
class ShellBrowserLauncher final : public BrowserLauncher
{
public:
    bool open(const QString &program, const QString &address, QString *error) override;

    // The program that actually runs for a command line naming program.
    static QString opener(const QString &program);
};
