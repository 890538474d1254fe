// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

class Clock;

// The downloads the user has chosen a place for, each until the view's new
// request for it comes; one whose request does not come within a minute is
// dropped, so that none waits for ever to be taken by a request of the same
// address that comes much later.
class DownloadApprovals
{
public:
    struct Approval
    {
        QUrl url;
        bool savePage = false;
        // The engine's format for a saved page.
        int savePageFormat = 0;
        QString destination;
        // Where a saved page is written until it is complete.
        QString partialPath;
    };

    explicit DownloadApprovals(const Clock &clock);

    void add(const Approval &approval);
    // The oldest approval for a request of url, or of a saved page, taking it
    // out of the queue.
    std::optional<Approval> take(const QUrl &url, bool savePage);

    std::size_t size() const { return m_waiting.size(); }

    static constexpr qint64 lifetimeMs = 60000;

private:
    struct Waiting
    {
        Approval approval;
        qint64 addedMs = 0;
    };

    void dropExpired();

    const Clock &m_clock;
    std::vector<Waiting> m_waiting;
};
