// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "downloadorigins.h"

#include <QWebEngineUrlRequestInterceptor>

class QWebEngineView;

// Tells of the addresses that the page in one view fetches, and who asked for
// each: the program's own navigation of the view (and the server's redirects
// of it), or the page, in its main frame as it navigates and downloads or for
// anything else. So a download can be told to come from that page: the
// engine's download request cannot say safely which page it came from. A
// main-frame fetch that a frame of another site set off (a download is
// fetched as a page is, whichever frame asks) is not the page's.
class PageRequests : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    explicit PageRequests(QWebEngineView *view);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

Q_SIGNALS:
    void fetched(const QUrl &url, DownloadOrigins::Fetcher by);

private:
    QWebEngineView *const m_view;
};
