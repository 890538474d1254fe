// SPDX-License-Identifier: MIT
#include "pagerequests.h"

namespace {

DownloadOrigins::Fetcher fetcherOf(const QWebEngineUrlRequestInfo &info)
{
    if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
        return DownloadOrigins::Fetcher::Resource;
    // The engine names no initiator for a navigation that the program
    // started with load(), a typed one, and keeps both for the server's
    // redirects of it. A navigation or a download that a page starts is never
    // typed, and names the page.
    const bool byProgram = info.initiator().isEmpty() &&
                           info.navigationType() == QWebEngineUrlRequestInfo::NavigationTypeTyped;
    return byProgram ? DownloadOrigins::Fetcher::Program : DownloadOrigins::Fetcher::Page;
}

} // namespace

void PageRequests::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    Q_EMIT fetched(info.requestUrl(), fetcherOf(info));
}
