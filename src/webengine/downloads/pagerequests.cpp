// SPDX-License-Identifier: MIT
#include "pagerequests.h"

#include "webaddress.h"

#include <QWebEngineView>

PageRequests::PageRequests(QWebEngineView *view)
    : QWebEngineUrlRequestInterceptor(view)
    , m_view(view)
{
}

void PageRequests::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    // A download is fetched as a page is, in the main frame; what a page
    // fetches to show itself is left out.
    if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
        return;
    // Set off by the program (no initiator) or by the page shown, or a frame
    // of its own site; a frame from elsewhere inside it has no say, whoever
    // clicked the page.
    const QUrl initiator = info.initiator();
    if (!initiator.isEmpty() && !isSameOrigin(initiator, m_view->url()))
        return;
    Q_EMIT fetched(info.requestUrl());
}
