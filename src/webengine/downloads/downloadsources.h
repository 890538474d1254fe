// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "downloadorigins.h"

#include <QObject>

#include <vector>

class EngineWebView;
class QWebEngineDownloadRequest;
class ViewDownloads;

// The views that downloads may come from, each watched through its
// ViewDownloads for as long as it lives, and which of them a download comes
// from: what each view was sent to, showed, fetched and got from the user
// goes into the download origins.
class DownloadSources : public QObject
{
    Q_OBJECT

public:
    explicit DownloadSources(QObject *parent = nullptr);
    ~DownloadSources() override;

    ViewDownloads *add(EngineWebView *view);

    // The view that asked for a download of url, if one did. Each view
    // tells the origins the page it shows first (ViewDownloads::tellShown()).
    ViewDownloads *askingView(const QUrl &url);
    // The view whose "Save page" this request is.
    ViewDownloads *savingView(QWebEngineDownloadRequest *request) const;
    // Where a refused download of url most likely came from.
    ViewDownloads *refusingView(const QUrl &url) const;
    // Uses the asking up that let downloads' view have url.
    void useAsking(ViewDownloads *downloads, const QUrl &url);

private:
    ViewDownloads *downloadsOf(DownloadOrigins::View origin) const;

    DownloadOrigins m_origins;
    std::vector<ViewDownloads *> m_all;
};
