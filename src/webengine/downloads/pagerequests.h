// SPDX-License-Identifier: MIT
#pragma once

#include <QWebEngineUrlRequestInterceptor>

class QWebEngineView;

// Tells of the addresses that the page in one view fetches in its main frame,
// as it navigates and downloads, so that a download can be told to come from
// that page: the engine's download request cannot say safely which page it
// came from. A fetch that a frame of another site set off (a download is
// fetched as a page is, whichever frame asks) is not the page's.
class PageRequests : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    explicit PageRequests(QWebEngineView *view);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

Q_SIGNALS:
    void fetched(const QUrl &url);

private:
    QWebEngineView *const m_view;
};
