// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the program as File > Exit does when it is asked to stop by a signal:
// SIGTERM, SIGINT or SIGHUP (a logout, Ctrl+C in a terminal). The signal only
// writes a byte to a socket pair; the event loop reads it and ends, so that
// the windows, the downloads and the web engine are taken down as on Exit and
// the program ends with status 0. Elsewhere than on POSIX systems it does
// nothing.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    TerminationSignals();
    ~TerminationSignals() override;

private:
    void end();

    QSocketNotifier *m_notifier = nullptr;
};
