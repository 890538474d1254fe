// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "browserlauncher.h"

#include <QObject>

// The desktop's own opener: explorer on Windows, open on macOS, xdg-open
// elsewhere. It is started in the background and never waited for, and it
// runs on when the program ends; when it ends with a failure status, that is
// reported (but not on Windows, where explorer ends with status 1 also when
// it has opened the address). The openers that run are its children. It
// gets standard input, output and error only, all three the null device: on
// Unix no other file descriptor of the program's reaches it.
class ShellBrowserLauncher final : public QObject, public BrowserLauncher
{
    Q_OBJECT

public:
    ShellBrowserLauncher() = default;
    ~ShellBrowserLauncher() override;

    void open(const QString &address, QObject *context, const Failure &failed) override;

    // The program that opens the address.
    static QString opener();
};
