// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "downloadviews.h"

#include "clock.h"
#include "downloads/viewdownloads.h"
#include "views/enginewebview.h"

#include <QWebEngineDownloadRequest>

#include <algorithm>
#include <utility>

DownloadViews::DownloadViews(QObject *parent)
    : QObject(parent)
    , m_origins(Clock::steady())
{
}

DownloadViews::~DownloadViews()
{
    // A view that outlives the downloads tells the origins nothing more.
    for (ViewDownloads *view : std::exchange(m_views, {})) {
        view->disconnect(this);
        delete view;
    }
}

ViewDownloads *DownloadViews::add(EngineWebView *view)
{
    auto *downloads = new ViewDownloads(view, m_origins);
    m_views.push_back(downloads);
    // It goes with its view.
    connect(downloads, &QObject::destroyed, this, [this, downloads, view] {
        m_views.erase(std::remove(m_views.begin(), m_views.end(), downloads), m_views.end());
        m_origins.forget(view);
    });
    return downloads;
}

// The request cannot tell its page safely: Qt 6.4 reads a page that may be
// gone when asked for it. So the view is found by who asked.
ViewDownloads *DownloadViews::askingView(const QUrl &url)
{
    // A view whose page has come in where its sending led was not sent to a
    // download.
    for (ViewDownloads *view : m_views)
        m_origins.pageShown(view->view(), view->shownAddress());
    return viewFor(m_origins.askingView(url));
}

// "Save page" comes from the view's own menu, and only from there, while its
// page is there to be saved: the request can tell its view.
ViewDownloads *DownloadViews::savingView(QWebEngineDownloadRequest *request) const
{
    QWebEnginePage *page = request->page();
    const auto it = std::find_if(m_views.begin(), m_views.end(), [page](ViewDownloads *view) {
        return view->view()->page() == page;
    });
    return it != m_views.end() ? *it : nullptr;
}

ViewDownloads *DownloadViews::refusingView(const QUrl &url) const
{
    const DownloadOrigins::View fetching = m_origins.fetchedBy(url);
    return viewFor(fetching ? fetching : m_origins.lastLoading());
}

void DownloadViews::useAsking(ViewDownloads *view, const QUrl &url)
{
    m_origins.useAsking(view->view(), url);
}

ViewDownloads *DownloadViews::viewFor(DownloadOrigins::View origin) const
{
    const auto it = std::find_if(m_views.begin(), m_views.end(),
                                 [origin](ViewDownloads *view) { return view->view() == origin; });
    return it != m_views.end() ? *it : nullptr;
}
