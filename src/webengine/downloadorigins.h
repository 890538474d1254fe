// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>

#include <unordered_map>

class Clock;
class QObject;

// Which web view asked for a download, if any did. A download is the user's
// when the program sent a view to its address (as the Update button does)
// and the view has shown no page since, or when the user clicked or pressed
// a key in a view just before. A page's own address, once it has shown
// there, is not asked for by sending the view to it, and a redirect's target
// never is. Each asking serves one download.
class DownloadOrigins
{
public:
    // Views are told apart by their address alone; none is ever reached.
    using View = const QObject *;

    explicit DownloadOrigins(const Clock &clock);

    // The program sent view to url.
    void sentTo(View view, const QUrl &url);
    // view shows a page of its own now: what it was sent to was not a
    // download.
    void pageShown(View view);
    // The user clicked or pressed a key in view.
    void userInput(View view);
    // view is gone.
    void forget(View view);

    // view started to load a page.
    void loadStarted(View view) { m_lastLoading = view; }

    // The view that asked for a download of url, if one did: the one that was
    // sent to it, or else the one the user clicked or typed in last.
    View askingView(const QUrl &url) const;
    // Uses the asking up that let view have url.
    void useAsking(View view, const QUrl &url);
    // Where a refused download most likely came from: the view that started
    // to load a page last.
    View lastLoading() const { return m_lastLoading; }

    // How many views the rules hold anything for.
    std::size_t viewsHeld() const { return m_views.size(); }

    // How long a click or a key press counts as the user's asking.
    static constexpr qint64 inputCountsMs = 2000;

private:
    struct Asking
    {
        QUrl sentTo;
        qint64 inputAtMs = -1;
    };

    bool recentInput(const Asking &asking) const;
    void dropIfEmpty(View view);

    const Clock &m_clock;
    std::unordered_map<View, Asking> m_views;
    View m_lastLoading = nullptr;
};
