// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "downloadorigins.h"

#include <QObject>
#include <QUrl>

class EngineWebView;
class PageRequests;
class QPoint;
class QWebEngineLoadingInfo;
class QWebEnginePage;

// What the downloads need of one view, for as long as both live: it watches
// the requests of each page the view shows (PageRequests) and the user's
// input on its page's links and buttons, tells the download origins what
// the view was sent to, showed and fetched, takes "Save page" from the
// view's menu, and says in the view's notice bar that a download was
// refused. The view knows none of it.
class ViewDownloads : public QObject
{
    Q_OBJECT

public:
    ViewDownloads(EngineWebView *view, DownloadOrigins &origins);

    EngineWebView *webView() const { return m_view; }
    // Tells the origins the page that the view has shown last, as its
    // history holds it: a sending that reached its address was answered
    // with a page, not with a download.
    void tellShown();
    // Says in the view's notice bar that a download the page started by
    // itself was refused, until the view is sent elsewhere.
    void showRefused();

Q_SIGNALS:
    // "Save page" was chosen in the view's menu. The engine's own way would
    // make the user's download folder, whether anything is saved or not.
    void savePageAsked();

private:
    // The view's first page, and each fresh one it shows.
    void watchPage(QWebEnginePage *page);
    void sentTo(const QUrl &url);
    void urlChanged(const QUrl &url);
    void loadStarted();
    void loadingChanged(const QWebEngineLoadingInfo &loading);
    void fetched(const QUrl &url, DownloadOrigins::Fetcher by);
    void pressed(const QPoint &at);
    void keyPressed(int key);
    // The user's input counts as asking only when it was on a link or a
    // button of the page: element names, in script, where it went.
    void askPage(const QString &element);
    QUrl shownAddress() const;

    EngineWebView *const m_view;
    DownloadOrigins &m_origins;
    PageRequests *const m_requests;
};
