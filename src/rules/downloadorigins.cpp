// SPDX-License-Identifier: MIT
#include "downloadorigins.h"

#include "clock.h"

#include <algorithm>

DownloadOrigins::DownloadOrigins(const Clock &clock)
    : m_clock(clock)
{
}

void DownloadOrigins::sentTo(View view, const QUrl &url)
{
    m_views[view].sentTo = url;
    prune();
}

void DownloadOrigins::pageShown(View view, const QUrl &url)
{
    const auto it = m_views.find(view);
    if (it == m_views.end() || url.isEmpty() || it->second.sentTo != url)
        return;
    it->second.sentTo.clear();
    prune();
}

void DownloadOrigins::userInput(View view)
{
    prune();
    m_views[view].inputAtMs = m_clock.nowMs();
}

void DownloadOrigins::loadStarted(View view)
{
    prune();
    m_lastLoading = view;
}

void DownloadOrigins::fetched(View view, const QUrl &url)
{
    std::vector<Fetch> &fetched = m_views[view].fetched;
    fetched.insert(fetched.begin(), {url, m_clock.nowMs()});
    if (fetched.size() > fetchesKept)
        fetched.pop_back();
    prune();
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
        if (!url.isEmpty() && asking.sentTo == url)
            return view;
        if (recent(asking.inputAtMs) && asking.inputAtMs > latestMs && hasFetched(asking, url)) {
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
    Asking &asking = it->second;
    if (!url.isEmpty() && asking.sentTo == url) {
        asking.sentTo.clear();
    } else {
        asking.inputAtMs = -1;
        const auto fetch = std::find_if(asking.fetched.begin(), asking.fetched.end(),
                                        [&url](const Fetch &f) { return f.url == url; });
        if (fetch != asking.fetched.end())
            asking.fetched.erase(fetch);
    }
    prune();
}

bool DownloadOrigins::recent(qint64 atMs) const
{
    return atMs >= 0 && m_clock.nowMs() - atMs < inputCountsMs;
}

bool DownloadOrigins::hasFetched(const Asking &asking, const QUrl &url) const
{
    return std::any_of(asking.fetched.begin(), asking.fetched.end(),
                       [&](const Fetch &fetch) { return fetch.url == url && recent(fetch.atMs); });
}

void DownloadOrigins::prune()
{
    // Nothing is kept for a view that has nothing left to ask with, so that
    // what is held does not grow with the views and downloads of a long run.
    for (auto it = m_views.begin(); it != m_views.end();) {
        std::vector<Fetch> &fetched = it->second.fetched;
        fetched.erase(std::remove_if(fetched.begin(), fetched.end(),
                                     [this](const Fetch &fetch) { return !recent(fetch.atMs); }),
                      fetched.end());
        if (it->second.sentTo.isEmpty() && !recent(it->second.inputAtMs) && fetched.empty())
            it = m_views.erase(it);
        else
            ++it;
    }
}

DownloadOrigins::View DownloadOrigins::fetchedBy(const QUrl &url) const
{
    View latest = nullptr;
    qint64 latestMs = -1;
    for (const auto &[view, asking] : m_views) {
        for (const Fetch &fetch : asking.fetched) {
            if (fetch.url == url && recent(fetch.atMs) && fetch.atMs > latestMs) {
                latest = view;
                latestMs = fetch.atMs;
            }
        }
    }
    return latest;
}
