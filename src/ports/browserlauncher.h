#pragma once

#include <QString>

// Opens a web address in the user's browser, as a process of its own that
// nobody waits for.
class BrowserLauncher
{
public:
    virtual ~BrowserLauncher() = default;

    // program is the shell program the command line names ("explorer" or
    // "Explorer"); returns false with the reason when nothing could start.
    virtual bool open(const QString &program, const QString &address, QString *error) = 0;
};
