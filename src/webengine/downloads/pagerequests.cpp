// SPDX-License-Identifier: MIT
#include "pagerequests.h"

void PageRequests::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    // A download is fetched as a page is, in the main frame; what a page
    // fetches to show itself is left out.
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
        Q_EMIT fetched(info.requestUrl());
}
