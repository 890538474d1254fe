// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QObject;

// Opens a web address in the user's browser, as a process of its own that
// nobody waits for.
class BrowserLauncher
{
public:
    // Says why the address could not be opened.
    using Failure = std::function<void(const QString &reason)>;

    BrowserLauncher() = default;
    Q_DISABLE_COPY_MOVE(BrowserLauncher)
    virtual ~BrowserLauncher() = default;

    // failed runs with the reason when nothing could start, which may be
    // before open() returns, or later, when the opener ends with a failure
    // status; it runs only while context exists.
    virtual void open(const QString &address, QObject *context, const Failure &failed) = 0;
};
