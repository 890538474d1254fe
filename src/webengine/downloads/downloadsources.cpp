// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "downloadsources.h"

#include "clock.h"
#include "downloads/viewdownloads.h"
#include "views/enginewebview.h"

#include <QWebEngineDownloadRequest>

#include <algorithm>
#include <utility>

DownloadSources::DownloadSources(QObject *parent)
    : QObject(parent)
    , m_origins(Clock::steady())
{
}

DownloadSources::~DownloadSources()
{
    // A view that outlives the downloads tells the origins nothing more.
    for (ViewDownloads *downloads : std::exchange(m_all, {})) {
        downloads->disconnect(this);
        delete downloads;
    }
}

ViewDownloads *DownloadSources::add(EngineWebView *view)
{
    auto *downloads = new ViewDownloads(view, m_origins);
    m_all.push_back(downloads);
    // It goes with its view.
    connect(downloads, &QObject::destroyed, this, [this, downloads, view] {
        m_all.erase(std::remove(m_all.begin(), m_all.end(), downloads), m_all.end());
        m_origins.forget(view);
    });
    return downloads;
}

// The request cannot tell its page safely: Qt 6.4 reads a page that may be
// gone when asked for it. So the view is found by who asked.
ViewDownloads *DownloadSources::askingView(const QUrl &url)
{
    // A view whose page has come in where its sending led was not sent to a
    // download. The view's signals do not tell of every such page: one that
    // comes in at the address the view already showed while it was on its
    // way (as the program's own navigation shows it) changes no address, and
    // its load ends only once the rest of the page has come in too, while the
    // history holds it as soon as it is there. A download may come in
    // between.
    for (ViewDownloads *downloads : m_all)
        downloads->tellShown();
    return downloadsOf(m_origins.askingView(url));
}

// "Save page" comes from the view's own menu, and only from there, while its
// page is there to be saved: the request can tell its view.
ViewDownloads *DownloadSources::savingView(QWebEngineDownloadRequest *request) const
{
    QWebEnginePage *page = request->page();
    const auto it = std::find_if(m_all.begin(), m_all.end(), [page](ViewDownloads *downloads) {
        return downloads->webView()->page() == page;
    });
    return it != m_all.end() ? *it : nullptr;
}

ViewDownloads *DownloadSources::refusingView(const QUrl &url) const
{
    const DownloadOrigins::View fetching = m_origins.fetchedBy(url);
    return downloadsOf(fetching ? fetching : m_origins.lastLoading());
}

void DownloadSources::useAsking(ViewDownloads *downloads, const QUrl &url)
{
    m_origins.useAsking(downloads->webView(), url);
}

ViewDownloads *DownloadSources::downloadsOf(DownloadOrigins::View origin) const
{
    const auto it = std::find_if(m_all.begin(), m_all.end(), [origin](ViewDownloads *downloads) {
        return downloads->webView() == origin;
    });
    return it != m_all.end() ? *it : nullptr;
}
