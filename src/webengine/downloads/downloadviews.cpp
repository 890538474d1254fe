// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "downloadviews.h"

#include "clock.h"
#include "views/enginewebview.h"
#include "views/viewinputwatch.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>

#include <algorithm>

DownloadViews::DownloadViews(QObject *parent)
    : QObject(parent)
    , m_origins(Clock::steady())
{
}

void DownloadViews::add(EngineWebView *view)
{
    m_views.push_back(view);
    connect(view, &QObject::destroyed, this, [this, view] {
        m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
        m_origins.forget(view);
    });
    connect(view, &EngineWebView::sentTo, this,
            [this, view](const QUrl &url) { m_origins.sentTo(view, url); });
    connect(view, &EngineWebView::fetched, this,
            [this, view](const QUrl &url, DownloadOrigins::Fetcher by) {
                m_origins.fetched(view, url, by);
            });
    // A page that has come in answers the sending that led to it: the
    // sending was not to a download. The view's address may change to one
    // still on its way in, which the history does not hold yet; and a page
    // that comes in at an address it already showed while on its way changes
    // nothing, but its load ends.
    connect(view, &QWebEngineView::urlChanged, this, [this, view](const QUrl &url) {
        if (shownAddress(view) == url)
            m_origins.pageShown(view, url);
    });
    connect(view, &QWebEngineView::loadFinished, this,
            [this, view] { m_origins.pageShown(view, shownAddress(view)); });
    connect(view, &QWebEngineView::loadStarted, this,
            [this, view] { m_origins.loadStarted(view); });
    connect(new ViewInputWatch(view), &ViewInputWatch::inputReceived, this,
            [this, view] { m_origins.userInput(view); });
}

// The request cannot tell its page safely: Qt 6.4 reads a page that may be
// gone when asked for it. So the view is found by who asked.
EngineWebView *DownloadViews::askingView(const QUrl &url)
{
    // A view whose page has come in where its sending led was not sent to a
    // download.
    for (EngineWebView *view : m_views)
        m_origins.pageShown(view, shownAddress(view));
    return viewFor(m_origins.askingView(url));
}

// "Save page" comes from the view's own menu, and only from there, while its
// page is there to be saved: the request can tell its view.
EngineWebView *DownloadViews::savingView(QWebEngineDownloadRequest *request) const
{
    QWebEnginePage *page = request->page();
    const auto it = std::find_if(m_views.begin(), m_views.end(),
                                 [page](EngineWebView *view) { return view->page() == page; });
    return it != m_views.end() ? *it : nullptr;
}

EngineWebView *DownloadViews::refusingView(const QUrl &url) const
{
    const DownloadOrigins::View fetching = m_origins.fetchedBy(url);
    return viewFor(fetching ? fetching : m_origins.lastLoading());
}

void DownloadViews::useAsking(EngineWebView *view, const QUrl &url)
{
    // The address the view was sent to turned out to be a download, wherever
    // its redirects led.
    const QUrl sentTo = m_origins.useAsking(view, url);
    view->markAsDownload(sentTo.isEmpty() ? url : sentTo);
}

EngineWebView *DownloadViews::viewFor(DownloadOrigins::View origin) const
{
    const auto it = std::find(m_views.begin(), m_views.end(), origin);
    return it != m_views.end() ? *it : nullptr;
}

QUrl DownloadViews::shownAddress(EngineWebView *view)
{
    return view->history()->currentItem().url();
}
