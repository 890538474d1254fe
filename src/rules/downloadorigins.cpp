// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "downloadorigins.h"

#include "clock.h"

#include <algorithm>

// Keeps for each view the addresses it was sent to, its last input and its page's recent fetches,
// and works out from these which view asked for a download. sentTo() opens a chain of addresses,
// program fetches lengthen it with redirects, and a page shown, a page's own fetches or time
// shorten or end it. askingView() changes nothing, so useAsking() has to follow with the same view
// and address, or one asking would serve again.
DownloadOrigins::DownloadOrigins(const Clock &clock)
    : m_clock(clock)
{
}

void DownloadOrigins::sentTo(View view, const QUrl &url)
{
    Asking &asking = m_views[view];
    asking.sending.clear();
    // A stop noted for the former sending would cut the new one short.
    asking.stoppedAtMs = -1;
    asking.sentAtMs = m_clock.nowMs();
    if (!url.isEmpty())
        asking.sending.push_back(url);
    prune();
}

void DownloadOrigins::pageShown(View view, const QUrl &url)
{
    const auto it = m_views.find(view);
    if (it == m_views.end() || url.isEmpty() || !reached(it->second, url))
        return;
    it->second.sending.clear();
    prune();
}

void DownloadOrigins::navigationStopped(View view, const QUrl &url)
{
    const auto it = m_views.find(view);
    // The first stop alone counts, so later reports do not lengthen the wait.
    if (it == m_views.end() || !reached(it->second, url) || it->second.stoppedAtMs >= 0)
        return;
    it->second.stoppedAtMs = m_clock.nowMs();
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

void DownloadOrigins::fetched(View view, const QUrl &url, Fetcher by)
{
    if (url.isEmpty())
        return;
    auto it = m_views.find(view);
    // An address already in the chain is not added twice, and the chain stops at 21 addresses: the
    // one sent to and 20 redirects.
    if (by == Fetcher::Program) {
        // Only a sending on its way is followed through its redirects.
        if (it != m_views.end() && sending(it->second) && !reached(it->second, url) &&
            it->second.sending.size() <= redirectsFollowed)
            it->second.sending.push_back(url);
        return;
    }
    // Most fetches are a page's pictures and scripts, while no view is being
    // sent to them.
    const auto beingSent = [&url](const auto &entry) {
        const std::vector<QUrl> &sending = entry.second.sending;
        return std::find(sending.begin(), sending.end(), url) != sending.end();
    };
    // A resource outside every chain changes nothing; a page's fetch goes on regardless, as it has
    // to be recorded below.
    if (by == Fetcher::Resource && std::none_of(m_views.begin(), m_views.end(), beingSent))
        return;
    // What comes in for an address a page asked for itself is that page's,
    // whichever view was sent there.
    for (auto &[sent, asking] : m_views)
        asking.sending.erase(std::remove(asking.sending.begin(), asking.sending.end(), url),
                             asking.sending.end());
    if (by == Fetcher::Page) {
        if (it == m_views.end())
            it = m_views.try_emplace(view).first;
        std::vector<Fetch> &fetches = it->second.fetched;
        // Newest first, so pop_back() drops the oldest: a ninth fetch pushes out the first.
        fetches.insert(fetches.begin(), {url, m_clock.nowMs()});
        if (fetches.size() > fetchesKept)
            fetches.pop_back();
    }
    prune();
}

void DownloadOrigins::forget(View view)
{
    m_views.erase(view);
    // A view made later could have the same address in memory and would be taken for this one.
    if (m_lastLoading == view)
        m_lastLoading = nullptr;
}

DownloadOrigins::View DownloadOrigins::askingView(const QUrl &url) const
{
    View latest = nullptr;
    qint64 latestMs = -1;
    for (const auto &[view, asking] : m_views) {
        if (asksFor(asking, url))
            return view;
        // Several views may have fetched url after an input: with inputs at 5000 and 5600 and the
        // clock at 6000, the second is chosen, unless a live sending reached url.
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
    if (asksFor(asking, url)) {
        asking.sending.clear();
    } else {
        // Spending the input stops one click from allowing a second download, of this address or
        // another.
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
    // -1 never counts; an event at 1000 counts until 2999 and no longer at 3000.
    return atMs >= 0 && m_clock.nowMs() - atMs < inputCountsMs;
}

bool DownloadOrigins::reached(const Asking &asking, const QUrl &url)
{
    return !url.isEmpty() &&
           std::find(asking.sending.begin(), asking.sending.end(), url) != asking.sending.end();
}

bool DownloadOrigins::sending(const Asking &asking) const
{
    const qint64 now = m_clock.nowMs();
    // Sent at 0 and stopped at 5000, a sending ends at 8000; stopped at 29000, it still ends at
    // 30000.
    return !asking.sending.empty() && now - asking.sentAtMs < sendingLastsMs &&
           (asking.stoppedAtMs < 0 || now - asking.stoppedAtMs < stoppedSendingLastsMs);
}

bool DownloadOrigins::asksFor(const Asking &asking, const QUrl &url) const
{
    return sending(asking) && reached(asking, url);
}

bool DownloadOrigins::hasFetched(const Asking &asking, const QUrl &url) const
{
    return std::any_of(asking.fetched.begin(), asking.fetched.end(),
                       [&](const Fetch &fetch) { return fetch.url == url && recent(fetch.atMs); });
}

// Can erase the entry a caller is working on, so callers run it before they look one up or after
// they are done with it.
void DownloadOrigins::prune()
{
    // Nothing is kept for a view that has nothing left to ask with, so that
    // what is held does not grow with the views and downloads of a long run.
    for (auto it = m_views.begin(); it != m_views.end();) {
        std::vector<Fetch> &fetched = it->second.fetched;
        fetched.erase(std::remove_if(fetched.begin(), fetched.end(),
                                     [this](const Fetch &fetch) { return !recent(fetch.atMs); }),
                      fetched.end());
        if (!sending(it->second))
            it->second.sending.clear();
        if (it->second.sending.empty() && !recent(it->second.inputAtMs) && fetched.empty())
            it = m_views.erase(it);
        else
            ++it;
    }
}

// Unlike askingView(), this needs no click: the newest recent fetch decides.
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
