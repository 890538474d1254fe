// SPDX-License-Identifier: MIT
#pragma once

#include "downloadorigins.h"

#include <QWebEngineUrlRequestInterceptor>

// Tells of the addresses that one page fetches, and who asked for each: the
// program's own navigation of the view (and the server's redirects of it),
// or the page, in its main frame as it navigates and downloads or for
// anything else. So a download can be told to come from that page: the
// engine's download request cannot say safely which page it came from.
class PageRequests : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

Q_SIGNALS:
    void fetched(const QUrl &url, DownloadOrigins::Fetcher by);
};
