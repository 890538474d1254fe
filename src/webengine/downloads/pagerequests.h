// SPDX-License-Identifier: MIT
#pragma once

#include <QWebEngineUrlRequestInterceptor>

// Tells of the addresses that one page fetches in its main frame, as it
// navigates and downloads, so that a download can be told to come from that
// page: the engine's download request cannot say safely which page it came
// from.
class PageRequests : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

Q_SIGNALS:
    void fetched(const QUrl &url);
};
