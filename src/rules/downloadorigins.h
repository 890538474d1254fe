// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>

#include <unordered_map>
#include <vector>

class Clock;
class QObject;

// Which web view asked for a download, if any did. A download is the user's
// when the program sent a view to its address (as the Update button does)
// and the view has shown no page since, or when the user clicked or pressed
// a key in a view just before and that view's page fetched the address. A
// page's own address, once it has shown there, is not asked for by sending
// the view to it, and a redirect's target never is. Each asking serves one
// download.
class DownloadOrigins
{
public:
    // Views are told apart by their address alone; none is ever reached.
    using View = const QObject *;

    explicit DownloadOrigins(const Clock &clock);

    // The program sent view to url.
    void sentTo(View view, const QUrl &url);
    // view shows a page at url now: if it was sent there, that was not to a
    // download.
    void pageShown(View view, const QUrl &url);
    // The user clicked or pressed a key in view.
    void userInput(View view);
    // view's page fetched url to show it or to download it.
    void fetched(View view, const QUrl &url);
    // view is gone.
    void forget(View view);

    // view started to load a page.
    void loadStarted(View view);

    // The view that asked for a download of url, if one did: the one that was
    // sent to it, or else the one the user clicked or typed in last.
    View askingView(const QUrl &url) const;
    // Uses the asking up that let view have url.
    void useAsking(View view, const QUrl &url);
    // The view whose page fetched url last, just now; null if none did.
    View fetchedBy(const QUrl &url) const;
    // Where a refused download most likely came from when no page fetched
    // it: the view that started to load a page last.
    View lastLoading() const { return m_lastLoading; }

    // How many views the rules hold anything for.
    std::size_t viewsHeld() const { return m_views.size(); }

    // How long a click or a key press counts as the user's asking.
    static constexpr qint64 inputCountsMs = 2000;

private:
    struct Fetch
    {
        QUrl url;
        qint64 atMs = 0;
    };
    struct Asking
    {
        QUrl sentTo;
        qint64 inputAtMs = -1;
        // Recent first; older ones than a click counts for are no use.
        std::vector<Fetch> fetched;
    };

    bool recent(qint64 atMs) const;
    bool hasFetched(const Asking &asking, const QUrl &url) const;
    void prune();

    // So many of a view's fetches are kept at most.
    static constexpr std::size_t fetchesKept = 8;

    const Clock &m_clock;
    std::unordered_map<View, Asking> m_views;
    View m_lastLoading = nullptr;
};
