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
// the download is the first answer that came in for that view's navigation,
// at that address or at one the server's redirects led on to; or when the
// user clicked or pressed a key in a view just before and that view's page
// fetched the address. A sending asks for nothing more once its navigation
// has ended in any way (a page came in, wherever the redirects led; the
// engine stopped it without a page; no answer came in time) or the view was
// sent elsewhere; and an address that a page fetches itself, in any view, is
// that page's, not the sending's. Each asking serves one download.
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
    // The engine stopped view's navigation at url without a page: if its
    // sending reached url, the download it turned into may still come, for
    // a moment; an answer with no content turns into nothing.
    void navigationStopped(View view, const QUrl &url);
    // The user clicked or pressed a key in view.
    void userInput(View view);
    // url was fetched in view, by the program's navigation or by the page;
    // what a page fetches is no sending's, in any view.
    void fetched(View view, const QUrl &url, Fetcher by);
    // view is gone.
    void forget(View view);

    // view started to load a page.
    void loadStarted(View view);

    // The view that asked for a download of url, if one did: the one whose
    // sending reached it, or else the one the user clicked or typed in last.
    View askingView(const QUrl &url) const;
    // Uses the asking up that let view have url.
    void useAsking(View view, const QUrl &url);
    // The view whose page fetched url last, just now; null if none did.
    View fetchedBy(const QUrl &url) const;
    // Where a refused download most likely came from when no page fetched
    // it: the view that started to load a page last.
    View lastLoading() const { return m_lastLoading; }

    // How long a click or a key press counts as the user's asking.
    static constexpr qint64 inputCountsMs = 2000;
    // How long a sending waits for its first answer: a server that holds
    // its answer back longer has it refused.
    static constexpr qint64 sendingLastsMs = 30000;
    // How long after the engine stopped a navigation without a page the
    // download it turned into may come; the engine tells of it just after.
    static constexpr qint64 stoppedSendingLastsMs = 3000;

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
        qint64 sentAtMs = -1;
        // When the engine stopped the sending's navigation without a page.
        qint64 stoppedAtMs = -1;
        qint64 inputAtMs = -1;
        // The page's own, recent first; older ones than a click counts for
        // are no use.
        std::vector<Fetch> fetched;
    };

    bool recent(qint64 atMs) const;
    bool hasFetched(const Asking &asking, const QUrl &url) const;
    static bool reached(const Asking &asking, const QUrl &url);
    // Whether the sending still asks: it has not ended, by time or otherwise.
    bool sending(const Asking &asking) const;
    // Whether the sending still asks for url.
    bool asksFor(const Asking &asking, const QUrl &url) const;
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
