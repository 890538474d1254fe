// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>

#include <unordered_map>
#include <vector>

class Clock;
class QObject;

// Which web view asked for a download, if any did. A download is the user's
// when the program sent a view to an address (as the Update button does) and
// the download is the first answer that came in for it, at that address or
// at one the server's redirects led on to; or when the user clicked or
// pressed a key in a view just before and that view's page fetched the
// address. Once a page has come in for the address the view was sent to,
// wherever the redirects led, that sending asks for nothing more, and an
// address that the page fetches itself is the page's, not the sending's.
// Each asking serves one download.
class DownloadOrigins
{
public:
    // Views are told apart by their address alone; none is ever reached.
    using View = const QObject *;

    // What fetched an address in a view.
    enum class Fetcher {
        // The program's own navigation of the view, or the server's redirect
        // of it.
        Program,
        // The page, in its main frame: a page it goes to, or a download.
        Page,
        // The page, for anything else: a frame, a script, an image.
        Resource,
    };

    explicit DownloadOrigins(const Clock &clock);

    // The program sent view to url.
    void sentTo(View view, const QUrl &url);
    // view shows a page at url now: if its sending reached url, the sending
    // was answered with a page, not with a download.
    void pageShown(View view, const QUrl &url);
    // The user clicked or pressed a key in view.
    void userInput(View view);
    // url was fetched in view, by the program's navigation or by the page.
    void fetched(View view, const QUrl &url, Fetcher by);
    // view is gone.
    void forget(View view);

    // view started to load a page.
    void loadStarted(View view);

    // The view that asked for a download of url, if one did: the one whose
    // sending reached it, or else the one the user clicked or typed in last.
    View askingView(const QUrl &url) const;
    // Uses the asking up that let view have url; the address the program
    // sent view to, when that sending was the asking.
    QUrl useAsking(View view, const QUrl &url);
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
        // The address the program sent the view to, then those that the
        // server's redirects led on to, until the first answer comes in.
        std::vector<QUrl> sending;
        qint64 inputAtMs = -1;
        // The page's own, recent first; older ones than a click counts for
        // are no use.
        std::vector<Fetch> fetched;
    };

    bool recent(qint64 atMs) const;
    bool hasFetched(const Asking &asking, const QUrl &url) const;
    static bool reached(const Asking &asking, const QUrl &url);
    void prune();

    // So many of a view's fetches are kept at most.
    static constexpr std::size_t fetchesKept = 8;
    // So many redirects of a sending are followed, as many as the engine
    // follows.
    static constexpr std::size_t redirectsFollowed = 20;

    const Clock &m_clock;
    std::unordered_map<View, Asking> m_views;
    View m_lastLoading = nullptr;
};
