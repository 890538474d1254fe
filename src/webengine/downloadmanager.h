// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWebEngineDownloadRequest>

#include <memory>
#include <vector>

class DownloadWidget;
class QFileSystemWatcher;
class EngineWebView;
class SaveDialog;

// Every download that the user starts in a view, saved under a partial name
// until it is complete and never opened or run (see docs/design/downloads.md).
// A download the page started by itself is refused.
class DownloadManager : public QObject
{
    Q_OBJECT

public:
    explicit DownloadManager(SaveDialog &saveDialog, QObject *parent = nullptr);
    ~DownloadManager() override;

    void handleRequest(QWebEngineDownloadRequest *request);

    // A view whose downloads this manager handles, for as long as it lives.
    void addView(EngineWebView *view);

    // The partial file's name for a destination, free in its folder: hidden,
    // and naming the process that writes it.
    static QString partialPathFor(const QString &destination);
    // The file the engine itself writes to while it fills partialPath, and
    // renames onto it once it has every byte.
    static QString enginePathFor(const QString &partialPath);

private:
    struct Download
    {
        quint32 id = 0;
        // The engine's latest request for this download; see handleRequest().
        QPointer<QWebEngineDownloadRequest> request;
        QPointer<DownloadWidget> widget;
        QString destination;
        QString partialPath;
        bool ended = false;
    };

    // A download the user has chosen a place for, until the view's new
    // request for it comes.
    struct Approval
    {
        QUrl url;
        bool savePage = false;
        QWebEngineDownloadRequest::SavePageFormat format =
            QWebEngineDownloadRequest::UnknownSaveFormat;
        QString destination;
        // Where a saved page is written until it is complete.
        QString partialPath;
    };

    Download *ongoing(quint32 id) const;
    void askWhereToSave(const QPointer<EngineWebView> &view, Approval approval,
                        const QString &suggested);
    bool takeApproval(QWebEngineDownloadRequest *request, Approval *approval);
    void start(QWebEngineDownloadRequest *request, const Approval &approval);
    EngineWebView *askingView(const QUrl &url) const;
    EngineWebView *lastLoadingView() const;
    EngineWebView *savingView(QWebEngineDownloadRequest *request) const;
    void checkFolders();
    static QString folderGone(const Download &download);
    void follow(Download *download, QWebEngineDownloadRequest *request);
    void checkEnded(Download *download);
    void endWithFile(Download *download, const QString &message);
    void endWithoutFile(Download *download, const QString &message,
                        QWebEngineDownloadRequest::DownloadState state =
                            QWebEngineDownloadRequest::DownloadInterrupted);
    // Partial files in the download folder that a run of the program which
    // was killed left behind; see isLeftOver().
    static void removeLeftOverPartialFiles();

    SaveDialog &m_saveDialog;
    std::vector<std::unique_ptr<Download>> m_downloads;
    std::vector<QPointer<EngineWebView>> m_views;
    std::vector<Approval> m_approved;
    // The folders of the downloads under way: one that goes away ends its
    // downloads, before the engine makes it again to finish them.
    QFileSystemWatcher *const m_folders;
};
