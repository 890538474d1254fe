// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#include "pagerequests.h"

#include "webaddress.h"

#include <QWebEngineView>

namespace {

DownloadOrigins::Fetcher fetcherOf(const QWebEngineUrlRequestInfo &info, const QWebEngineView &view)
{
    if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
        return DownloadOrigins::Fetcher::Resource;
    // The engine names no initiator for a navigation that the program
    // started with load(), a typed one, and keeps both for the server's
    // redirects of it. A navigation or a download that a page starts is never
    // typed, and names the page.
    const QUrl initiator = info.initiator();
    if (initiator.isEmpty() &&
        info.navigationType() == QWebEngineUrlRequestInfo::NavigationTypeTyped)
        return DownloadOrigins::Fetcher::Program;
    // A frame of another site inside the page has no say, whoever clicked the
    // page: what it fetches counts as no more than a picture of the page's.
    if (!initiator.isEmpty() && !isSameOrigin(initiator, view.url()))
        return DownloadOrigins::Fetcher::Resource;
    return DownloadOrigins::Fetcher::Page;
}

} // namespace

PageRequests::PageRequests(QWebEngineView *view)
    : QWebEngineUrlRequestInterceptor(view)
    , m_view(view)
{
}

void PageRequests::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    Q_EMIT fetched(info.requestUrl(), fetcherOf(info, *m_view));
}
