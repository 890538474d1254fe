// SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
// SPDX-License-Identifier: MIT
#pragma once

#include "downloadapprovals.h"

#include <QObject>
#include <QPointer>

class DownloadFolders;
class DownloadJob;
class DownloadSources;
class EngineWebView;
class QWebEngineDownloadRequest;
class QWebEngineView;
class SaveDialog;
class ViewDownloads;

// Every download that the user asks for in a view, each saved by a job of
// its own and never opened or run; a download a page started by itself is
// refused. The engine's first request for a download goes unanswered while
// the user is asked where to save it; the view's new request for it then
// finds the user's approval waiting.
class DownloadManager : public QObject
{
    Q_OBJECT

public:
    explicit DownloadManager(SaveDialog &saveDialog, QObject *parent = nullptr);
    ~DownloadManager() override;

    void handleRequest(QWebEngineDownloadRequest *request);

    // A view whose downloads this manager handles, for as long as it lives.
    void addView(EngineWebView *view);

private:
    using Approval = DownloadApprovals::Approval;

    // The jobs, the QObject children of the manager.
    QList<DownloadJob *> jobs() const;
    DownloadJob *jobFor(quint32 id) const;
    void askWhereToSave(const QPointer<QWebEngineView> &view, Approval approval,
                        const QString &suggested);
    void start(QWebEngineDownloadRequest *request, const Approval &approval);

    SaveDialog &m_saveDialog;
    DownloadApprovals m_approvals;
    DownloadSources *const m_sources;
    DownloadFolders *const m_folders;
};
