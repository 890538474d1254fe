// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "downloadapprovals.h"

#include "clock.h"

#include <algorithm>

// Keeps approvals in the order they were added, each stamped with the clock's time, and gives each
// out once. Expired ones are dropped before an approval is added or looked for; the clock is held
// by reference and has to outlive this object.
DownloadApprovals::DownloadApprovals(const Clock &clock)
    : m_clock(clock)
{
}

void DownloadApprovals::add(const Approval &approval)
{
    dropExpired();
    m_waiting.push_back({approval, m_clock.nowMs()});
}

std::optional<DownloadApprovals::Approval> DownloadApprovals::take(const QUrl &url, bool savePage)
{
    dropExpired();
    const auto it = std::find_if(m_waiting.begin(), m_waiting.end(), [&](const Waiting &waiting) {
        // A saved page matches whatever its address; other downloads need the same address.
        return waiting.approval.savePage == savePage && (savePage || waiting.approval.url == url);
    });
    if (it == m_waiting.end())
        return std::nullopt;
    const Approval approval = it->approval;
    m_waiting.erase(it);
    return approval;
}

void DownloadApprovals::dropExpired()
{
    const qint64 now = m_clock.nowMs();
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                   [now](const Waiting &waiting) {
                                       // Dropped at exactly 60000 ms; 59999 still counts.
                                       return now - waiting.addedMs >= lifetimeMs;
                                   }),
                    m_waiting.end());
}
