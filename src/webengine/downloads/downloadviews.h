// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "downloadorigins.h"

#include <QObject>

#include <vector>

class EngineWebView;
class QWebEngineDownloadRequest;

// The views whose downloads are handled, for as long as each lives, and
// which of them a download comes from: what each view was sent to, showed,
// fetched and got from the user goes into the download origins.
class DownloadViews : public QObject
{
    Q_OBJECT

public:
    explicit DownloadViews(QObject *parent = nullptr);

    void add(EngineWebView *view);

    // The view that asked for a download of url, if one did.
    EngineWebView *askingView(const QUrl &url);
    // The view whose "Save page" this request is.
    EngineWebView *savingView(QWebEngineDownloadRequest *request) const;
    // Where a refused download of url most likely came from.
    EngineWebView *refusingView(const QUrl &url) const;
    // Uses the asking up that let view have url.
    void useAsking(EngineWebView *view, const QUrl &url);

private:
    EngineWebView *viewFor(DownloadOrigins::View origin) const;
    // The address of the page that the view has shown last.
    static QUrl shownAddress(EngineWebView *view);

    DownloadOrigins m_origins;
    std::vector<EngineWebView *> m_views;
};
