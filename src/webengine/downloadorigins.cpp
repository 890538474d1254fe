// SPDX-License-Identifier: MIT
#include "downloadorigins.h"

#include "clock.h"

// Holds for a view the address it was last sent to and the time of its last input, which
// askingView() weighs without changing either. The caller then hands the chosen view to
// useAsking(), which spends just the ground that matched. The clock is kept by reference and must
// outlive this object.
DownloadOrigins::DownloadOrigins(const Clock &clock)
    : m_clock(clock)
{
}

void DownloadOrigins::sentTo(View view, const QUrl &url)
{
    m_views[view].sentTo = url;
    dropIfEmpty(view);
}

void DownloadOrigins::pageShown(View view)
{
    const auto it = m_views.find(view);
    if (it == m_views.end())
        return;
    it->second.sentTo.clear();
    dropIfEmpty(view);
}

void DownloadOrigins::userInput(View view)
{
    m_views[view].inputAtMs = m_clock.nowMs();
}

void DownloadOrigins::forget(View view)
{
    m_views.erase(view);
    if (m_lastLoading == view)
        m_lastLoading = nullptr;
}

DownloadOrigins::View DownloadOrigins::askingView(const QUrl &url) const
{
    View latest = nullptr;
    qint64 latestMs = -1;
    for (const auto &[view, asking] : m_views) {
        // An address match wins at once, even over a later click in another view.
        if (!url.isEmpty() && asking.sentTo == url)
            return view;
        if (recentInput(asking) && asking.inputAtMs > latestMs) {
            latest = view;
            latestMs = asking.inputAtMs;
        }
    }
    return latest;
}

void DownloadOrigins::useAsking(View view, const QUrl &url)
{
    const auto it = m_views.find(view);
    if (it == m_views.end())
        return;
    // Same test order as askingView(): a view sent to url and also clicked loses the address and
    // keeps the click.
    if (!url.isEmpty() && it->second.sentTo == url)
        it->second.sentTo.clear();
    else
        it->second.inputAtMs = -1;
    dropIfEmpty(view);
}

bool DownloadOrigins::recentInput(const Asking &asking) const
{
    // With input at 5000, 6999 still counts and 7000 does not; -1 means no input.
    return asking.inputAtMs >= 0 && m_clock.nowMs() - asking.inputAtMs < inputCountsMs;
}

void DownloadOrigins::dropIfEmpty(View view)
{
    // Nothing is kept for a view that has nothing left to ask with, so that
    // what is held does not grow with the views and downloads of a long run.
    const auto it = m_views.find(view);
    if (it != m_views.end() && it->second.sentTo.isEmpty() && !recentInput(it->second))
        m_views.erase(it);
}
